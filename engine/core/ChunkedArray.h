#pragma once
// A growing array of T in fixed chunks: elements stay where they are when it grows (callbacks
// may add elements while a reference to another is in use), and neighbours share cache lines.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T, std::size_t ChunkShift = 8>
class ChunkedArray {
public:
    static constexpr std::size_t kChunk = std::size_t{1} << ChunkShift;

    T& operator[](std::size_t i) { return chunks_[i >> ChunkShift][i & (kChunk - 1)]; }
    const T& operator[](std::size_t i) const { return chunks_[i >> ChunkShift][i & (kChunk - 1)]; }
    std::size_t size() const { return size_; }

    // A default-made element at the end.
    T& emplace_back() {
        if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<T[]>(kChunk));
        return (*this)[size_++];
    }

private:
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace engine
