#pragma once
// Where the Kestrel32 key material of real boards comes from: a file that a user or packager
// installs in a configuration folder, or one named on the command line. The file's format is
// described in docs/key-material.md.
#include "core/transfer_key.h"

#include <QString>
#include <QStringList>

namespace orvex::app {

/// The key-material file inside a configuration folder.
inline constexpr char kKeyMaterialFolder[] = "orvex-device-config";
inline constexpr char kKeyMaterialFileName[] = "kestrel32.key";

struct KeyMaterialLoad {
    /// The derivation key, or why there is none (the file is missing or unusable).
    DerivationKeySource source;
    /// Why the file named on the command line cannot be used; the tool does not start then.
    QString namedFileError;
};

/// Reads the key material from `namedFile` when one is named, else from the first folder of
/// `configFolders` (the user's own first, then the system-wide ones) that holds
/// orvex-device-config/kestrel32.key.
KeyMaterialLoad loadKeyMaterial(const QString& namedFile, const QStringList& configFolders);

} // namespace orvex::app
