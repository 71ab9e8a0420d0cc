/*
 * Copies the 16-byte seed into a key buffer and RC4-enciphers it in place under the derivation
 * key.
 */
#include "core/transfer_key.h"

#include "core/rc4.h"

#include <algorithm>

namespace orvex {

TransferKeyBytes deriveTransferKey(std::span<const std::uint8_t, kTransferKeySize> seed,
                                   const DerivationKey& derivation)
{
    TransferKeyBytes key{};
    std::copy(seed.begin(), seed.end(), key.begin());
    RC4Crypt(key, derivation);
    return key;
}

} // namespace orvex
