/*
 * Checks run by the main window before a transfer: each reads the form's state (selected device,
 * its kind, the cipher switch, the feature length) and returns a bool. When a check refuses, it
 * shows a transfer-error message box through the form's prompts service. Callers such as ShortCMD
 * return without sending when any check is false.
 */
#include "app/transfer_checks.h"

#include "app/TMainForm.h"
#include "app/prompts.h"
#include "core/int_text.h"
#include "hid/hid_device.h"

#include <QCheckBox>
#include <QLineEdit>

namespace orvex::app {

namespace {
const QString kTransferErrorTitle = QStringLiteral("!!! Transfer Error !!!");

void refuse(const TMainForm& form, const QString& text)
{
    form.services().prompts.messageBox(text, kTransferErrorTitle, Prompts::Icon::Error);
}
} // namespace

std::int32_t fieldValue(const QLineEdit* field)
{
    // Empty text is answered with 0 before StrToInt ever sees it.
    if (field == nullptr || field->text().isEmpty())
        return 0;
    return StrToInt(field->text().toStdString());
}

std::uint8_t reportIdOf(const TMainForm& form)
{
    // Only the low byte survives: a field holding 258 (0x102) gives report ID 2.
    return static_cast<std::uint8_t>(fieldValue(form.FEATURE_REPORT_ID) & 0xFF);
}

bool reachesKnownDevice(const TMainForm& form)
{
    const int kind = form.deviceKind();
    return form.SelectedDevice && (kind == kKindFalconet || kind == kKindKestrel32);
}

bool ciphered(const TMainForm& form)
{
    return form.deviceKind() == kKindKestrel32 && form.cbEncode->isChecked();
}

bool transferKeyDerivable(const TMainForm& form)
{
    return form.SelectedDevice && form.SelectedDevice->keySource().derivationKey.has_value();
}

bool cipherKeyAvailable(const TMainForm& form)
{
    // No refusal comes from here when the board isn't enciphered, nothing is selected, or a key is
    // derivable; a missing selection is caught by reachesKnownDevice instead.
    if (!ciphered(form) || !form.SelectedDevice || transferKeyDerivable(form))
        return true;
    QString reason = QString::fromStdString(form.SelectedDevice->keySource().unavailableReason);
    // The device's own reason is preferred; the generic sentence is used only when it gives none.
    if (reason.isEmpty())
        reason = QStringLiteral("This board's transfers need key material, and there is none for it.");
    refuse(form, reason + QStringLiteral(" Nothing was sent to the board."));
    return false;
}

bool featureLengthUsable(const TMainForm& form, bool block)
{
    const std::uint32_t length = form.FeatureLength;
    // Equal to kTransferReportSize still passes; only longer reports are refused.
    if (length > kTransferReportSize) {
        refuse(form, QStringLiteral("The device's feature report is %1 bytes long; this tool handles "
                                    "feature reports of up to %2 bytes. Nothing was sent.")
                         .arg(length)
                         .arg(kTransferReportSize));
        return false;
    }
    // Short commands pass block as false and skip this minimum.
    if (block && length < kMinBlockReportLength) {
        refuse(form, QStringLiteral("The device's feature report is %1 bytes long, too short for a block "
                                    "transfer (at least %2 bytes). Nothing was sent.")
                         .arg(length)
                         .arg(kMinBlockReportLength));
        return false;
    }
    return true;
}

bool rangeFits(const TMainForm& form, std::size_t address, std::size_t size, std::size_t room)
{
    // Example: address 1000 with room 1024 fits 24 bytes exactly (sum 1024), while 25 bytes is
    // refused.
    if (address + size <= room)
        return true;
    refuse(form, QStringLiteral("A transfer of %1 bytes at address %2 does not fit the %3-byte buffer. "
                                "Nothing was transferred.")
                     .arg(size)
                     .arg(address)
                     .arg(room));
    return false;
}

} // namespace orvex::app
