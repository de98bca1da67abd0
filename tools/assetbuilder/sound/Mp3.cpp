#include "assetbuilder/sound/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace assets::sound {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

Encoder makeEncoder(int channels) {
    Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::runtime_error("the MP3 encoder could not start");
    lame_set_num_channels(encoder.get(), channels);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), 3);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

std::string encodeMp3(const std::vector<Signal>& channels) {
    // Setting an encoder up rewrites tables that all of LAME's encoders read.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const Encoder encoder = makeEncoder(static_cast<int>(channels.size()));
    const int samples = static_cast<int>(channels.front().size());
    const int capacity = samples * 5 / 4 + 2 * 7200;  // LAME's worst case, for the stream and for the flush
    std::vector<unsigned char> bytes(capacity);
    int size = checked(lame_encode_buffer_ieee_float(encoder.get(), channels.front().data(), channels.back().data(),
                                                     samples, bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
    // The stream opens with an empty frame, kept for this header.
    lame_get_lametag_frame(encoder.get(), bytes.data(), size);
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace assets::sound
