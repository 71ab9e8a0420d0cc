/*
 * Turns hidapi's raw device data into what the tool shows, with no device needed: onePerPath drops
 * repeated paths, utf8FromWide converts hidapi's wide strings by way of appendUtf8, describeUsage
 * names a device from its usage page and usage, and noPermissionText builds the message for a node
 * the user may not open. No state is kept between calls.
 */
#include "hid/hidapi/device_listing.h"

#include <algorithm>
#include <set>

namespace orvex::hid {

std::vector<ListedDevice> onePerPath(std::vector<ListedDevice> entries)
{
    std::set<std::string> seen;
    std::vector<ListedDevice> kept;
    for (auto& entry : entries) {
        // insert reports false for a path already seen, so only the first entry of each path is
        // moved into kept, in list order.
        if (seen.insert(entry.path).second)
            kept.push_back(std::move(entry));
    }
    return kept;
}

namespace {

void appendUtf8(std::string& out, char32_t c)
{
    // Code points above U+10FFFF and surrogates have no UTF-8 form, so they are written as U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // E.g. U+00E9: 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string utf8FromWide(const wchar_t* text)
{
    std::string out;
    if (text == nullptr)
        return out;
    for (const wchar_t* p = text; *p != 0; ++p) {
        auto c = static_cast<char32_t>(*p);
        if constexpr (sizeof(wchar_t) == 2) {
            // UTF-16: join a surrogate pair; a lone surrogate becomes U+FFFD.
            if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
                // E.g. 0xD83D, 0xDE00: (0x3D << 10) + 0x200 + 0x10000 = 0x1F600. A high surrogate
                // that is last in the string meets the terminator in p[1], which fails the range
                // test.
                c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(p[1]) - 0xDC00);
                ++p;
            }
        }
        appendUtf8(out, c);
    }
    return out;
}

std::string describeUsage(std::uint16_t usagePage, std::uint16_t usage)
{
    struct Name {
        std::uint16_t page, usage;
        const char* text;
    };
    // Generic Desktop usages of the devices a user may plug in next to a board.
    static constexpr Name kNames[] = {
        {0x01, 0x02, "HID-compliant mouse"},
        {0x01, 0x04, "HID-compliant joystick"},
        {0x01, 0x05, "HID-compliant game controller"},
        {0x01, 0x06, "HID-compliant keyboard"},
        {0x01, 0x08, "HID-compliant multi-axis controller"},
        {0x0C, 0x01, "HID-compliant consumer control device"},
    };
    const auto* found = std::find_if(std::begin(kNames), std::end(kNames), [&](const Name& n) {
        return n.page == usagePage && n.usage == usage;
    });
    if (found != std::end(kNames))
        return found->text;
    // Pages from 0xFF00 up are the vendor-defined range of the HID usage tables; any other pair
    // not in the table gets the generic name.
    return usagePage >= 0xFF00 ? "HID-compliant vendor-defined device" : "HID-compliant device";
}

std::string noPermissionText(const std::string& path, const std::string& program, bool ruleInstalled)
{
    const std::string rule = kUdevRuleName;
    if (ruleInstalled)
        return "No permission to open " + path + ", although the udev rule " + rule +
               " is installed. It gives access to the user logged in at this computer's screen when a "
               "board is plugged in: plug the board in again, and use the tool from that session.";
    // Only this message gives the install commands: they pipe the program's --udev-rule output
    // into /etc/udev/rules.d and then reload udev's rules.
    return "No permission to open " + path + ". Install the udev rule " + rule +
           ", which gives the user logged in at this computer access to the boards, with these two commands:\n\n" +
           program + " --udev-rule | sudo tee /etc/udev/rules.d/" + rule +
           "\nsudo udevadm control --reload-rules\n\nthen plug the board in again.";
}

} // namespace orvex::hid
