// The lobby stream cutter and inflater over arbitrary bytes: the input is cut
// into reads of varying sizes (taken from the input itself), every frame found
// is unpacked by its flag and parsed as the client does. Nothing may crash,
// hang or read past what arrived; inflated text stays within the buffer.
#include <cjson/cJSON.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "net/LobbyStreamBuffer.h"
#include "net/MsgCompress.h"

namespace {

void Drain(LobbyStreamBuffer& buffer, MsgCompress& z) {
    for (;;) {
        LobbyStreamBuffer::Frame frame;
        LobbyStreamBuffer::Result r = buffer.next(frame);
        if (r == LobbyStreamBuffer::kTooLarge) {
            buffer.clear();  // the connection would close
            return;
        }
        if (r != LobbyStreamBuffer::kFrame) return;
        if (frame.length > buffer.held() - MsgCompress::kHeadSize) abort();
        std::string text;
        if (z.extract(frame.flag, frame.payload, frame.length, text)) {
            if (text.size() >= MsgCompress::kBufferSize) abort();
            cJSON* root = cJSON_ParseWithLength(text.c_str(), text.size());
            const cJSON* type = root ? cJSON_GetObjectItemCaseSensitive(root, "type") : nullptr;
            if (cJSON_IsString(type) && type->valuestring == nullptr) abort();
            cJSON_Delete(root);
        }
        buffer.consume();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LobbyStreamBuffer* buffer = new LobbyStreamBuffer();
    static MsgCompress* z = new MsgCompress();
    buffer->clear();
    if (size == 0) return 0;
    // The first byte picks the read sizes, as the network would.
    unsigned seed = data[0];
    size_t pos = 1;
    while (pos < size) {
        size_t piece = 1 + (seed % 97);
        seed = seed * 1103515245u + 12345u;
        if (piece > size - pos) piece = size - pos;
        size_t took = buffer->append(data + pos, piece);
        pos += took;
        size_t before = buffer->held();
        Drain(*buffer, *z);
        if (took == 0 && buffer->held() >= before) break;
    }
    return 0;
}
