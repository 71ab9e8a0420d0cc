/*
 * Tests the helpers behind the HID device list: merging entries that share a path, converting wide
 * text to UTF-8, describing a device by the usage of its first collection, and the message shown
 * when a node cannot be opened.
 */
#include "hid/hidapi/device_listing.h"

#include <gtest/gtest.h>

namespace orvex::hid {
namespace {

TEST(DeviceListing, EachPathIsListedOnceInOrder)
{
    // hidraw lists a board with a game pad and a vendor collection twice, same path.
    const std::vector<ListedDevice> entries{
        {"/dev/hidraw2", 0x7A5C, 0x0109, 0x0105, "Orvex Falconet", 0x01, 0x05},
        {"/dev/hidraw1", 0x046D, 0xC52B, 0x1201, "Receiver", 0x01, 0x02},
        {"/dev/hidraw2", 0x7A5C, 0x0109, 0x0105, "Orvex Falconet", 0xFF00, 0x01},
    };
    // The first entry for each path is kept, in first-seen order; the vendor collection of
    // /dev/hidraw2 is dropped.
    const auto listed = onePerPath(entries);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path, "/dev/hidraw2");
    EXPECT_EQ(listed[0].usagePage, 0x01) << "the first collection names the device";
    EXPECT_EQ(listed[1].path, "/dev/hidraw1");
}

TEST(DeviceListing, WideTextBecomesUtf8)
{
    EXPECT_EQ(utf8FromWide(nullptr), "");
    EXPECT_EQ(utf8FromWide(L"Orvex"), "Orvex");
    EXPECT_EQ(utf8FromWide(L"\u0416\u00e9\u20ac"), "\xD0\x96\xC3\xA9\xE2\x82\xAC");
    // A code point above 0xFFFF must come out as one four-byte UTF-8 sequence.
    EXPECT_EQ(utf8FromWide(L"\U0001F3AE"), "\xF0\x9F\x8E\xAE");
}

TEST(DeviceListing, DescriptionFollowsTheUsageOfTheFirstCollection)
{
    EXPECT_EQ(describeUsage(0x01, 0x05), "HID-compliant game controller");
    EXPECT_EQ(describeUsage(0x01, 0x04), "HID-compliant joystick");
    EXPECT_EQ(describeUsage(0xFF00, 0x01), "HID-compliant vendor-defined device");
    // Any page and usage pair without its own text falls back to the generic description.
    EXPECT_EQ(describeUsage(0x0D, 0x04), "HID-compliant device");
}

TEST(DeviceListing, NoPermissionNamesTheInstalledRuleAndHowToInstallIt)
{
    // The last argument says whether the rule is already installed. When it is not, the text names
    // the node and the rule file and carries install commands built from the given program path.
    const std::string missing = noPermissionText("/dev/hidraw3", "/opt/orvex/orvex-device-config", false);
    EXPECT_EQ(missing.rfind("No permission to open /dev/hidraw3. Install the udev rule "
                            "70-orvex-device-config.rules",
                            0),
              0u)
        << missing;
    EXPECT_NE(missing.find("\n/opt/orvex/orvex-device-config --udev-rule | sudo tee "
                           "/etc/udev/rules.d/70-orvex-device-config.rules\nsudo udevadm control --reload-rules\n"),
              std::string::npos)
        << missing;

    // When the rule is installed, the text asks only for the board to be plugged in again.
    const std::string installed = noPermissionText("/dev/hidraw3", "orvex-device-config", true);
    EXPECT_NE(installed.find("70-orvex-device-config.rules is installed"), std::string::npos) << installed;
    EXPECT_NE(installed.find("plug the board in again"), std::string::npos) << installed;
    EXPECT_EQ(installed.find("sudo"), std::string::npos) << "nothing to install";
}

} // namespace
} // namespace orvex::hid
