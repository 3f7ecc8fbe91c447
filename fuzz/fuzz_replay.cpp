// The replay decoder, on bytes and on links: what decodes encodes back to the same replay.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Replay.h"

// Refused input simply ends the run. An accepted replay is compared field by field after encoding
// and decoding, not byte by byte, so an input the encoder would write differently still passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const wibblo::DecodedReplay decoded = wibblo::DecodeReplay(bytes);
    if (decoded.replay) {
        const wibblo::DecodedReplay again = wibblo::DecodeReplay(wibblo::EncodeReplay(*decoded.replay));
        if (!again.replay || again.replay->frames != decoded.replay->frames ||
            again.replay->resizes != decoded.replay->resizes || again.replay->score != decoded.replay->score ||
            again.replay->draws != decoded.replay->draws)
            std::abort();
    }
    // Tried whether or not the input decoded as bytes above; what a link carries is decoded
    // without a round trip check.
    if (const auto carried = wibblo::ReplayBytesFromLink(bytes)) wibblo::DecodeReplay(*carried);
    return 0;
}
