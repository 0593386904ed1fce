#pragma once
// Long inputs for the fuzz targets. libFuzzer's inputs stay short (-max_len), but the limits
// that matter most (chains of thousands of links, statements of many kilobytes) lie beyond it,
// so an input may stand for a longer text: a byte 0xFF, a count byte c, then a piece that runs
// up to the next 0xFF (or the end) stands for that piece written 2 * (c + 1)^2 times, up to
// 131,072 times, and as long as the text stays within the target's cap. The caps stay small
// (tens of kilobytes, well past every limit of a statement): each input is lexed whole, so a
// longer one would only cost runs. "SELECT 1" FF FF "+1" FF is SELECT 1 followed by +1 up to the cap.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

inline std::string ExpandLongInput(const uint8_t* data, size_t size, size_t maxLength)
{
    std::string text;
    for (size_t k = 0; k < size;) {
        if (data[k] != 0xFF || k + 1 >= size) {
            text += static_cast<char>(data[k++]);
            continue;
        }
        size_t count = 2 * (size_t{data[k + 1]} + 1) * (size_t{data[k + 1]} + 1);
        size_t start = k + 2, end = start;
        while (end < size && data[end] != 0xFF) ++end;
        std::string piece(reinterpret_cast<const char*>(data + start), end - start);
        for (size_t n = 0; n < count && text.size() + piece.size() <= maxLength; ++n) text += piece;
        k = end < size ? end + 1 : end;
    }
    return text;
}

}  // namespace fuzz
