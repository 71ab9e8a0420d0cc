/*
 * Lists and opens devices through hidapi for every platform: listDevices copies each enumerated
 * entry that has a path into a ListedDevice, frees hidapi's list, and keeps the first entry per
 * path.
 */
#include "hid/hidapi/platform_support.h"

#include <hidapi.h>

namespace orvex::hid {

std::vector<ListedDevice> HidapiPlatform::listDevices(std::uint16_t vendorId)
{
    std::vector<ListedDevice> entries;
    hid_device_info* list = hid_enumerate(vendorId, 0);
    for (const hid_device_info* d = list; d != nullptr; d = d->next) {
        if (d->path == nullptr)
            continue;
        entries.push_back({d->path, d->vendor_id, d->product_id, d->release_number,
                           utf8FromWide(d->product_string), d->usage_page, d->usage});
    }
    hid_free_enumeration(list);
    return onePerPath(std::move(entries));
}

hid_device* HidapiPlatform::open(const std::string& path)
{
    return hid_open_path(path.c_str());
}

} // namespace orvex::hid
