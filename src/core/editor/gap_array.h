#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace qm {

// Room for typing left after a whole text is put in place, so that the first
// insertion after a load does not reallocate and copy everything.
constexpr std::size_t TypingRoomFor(std::size_t size) { return size / 64 + 64 * 1024; }

// A sequence with a movable gap, so that a run of edits at one place costs
// time in the size of the edit, not of the whole sequence.
template <class T, class Storage = std::vector<T>> class GapArray {
public:
    std::size_t size() const { return data_.size() - (gapEnd_ - gapStart_); }

    T operator[](std::size_t i) const { return i < gapStart_ ? data_[i] : data_[i + GapSize()]; }
    T& at(std::size_t i) { return i < gapStart_ ? data_[i] : data_[i + GapSize()]; }

    // Takes over `content`; whatever capacity it has beyond its size becomes
    // the gap, so a caller that reserved room spares the first insertion a
    // reallocation.
    void Assign(Storage content) {
        data_ = std::move(content);
        gapStart_ = data_.size();
        data_.resize(data_.capacity());
        gapEnd_ = data_.size();
    }

    // Removes [pos, pos + count) and inserts `count2` copies from `src`
    // (or of `fill` when src is null) in their place.
    void Replace(std::size_t pos, std::size_t count, const T* src, std::size_t count2,
                 T fill = T()) {
        MoveGap(pos);
        gapEnd_ += count;
        if (GapSize() < count2) Grow(count2);
        for (std::size_t k = 0; k < count2; ++k) data_[gapStart_ + k] = src ? src[k] : fill;
        gapStart_ += count2;
    }

    // The two contiguous pieces of the sequence: before and after the gap.
    std::span<const T> Front() const { return {data_.data(), gapStart_}; }
    std::span<const T> Back() const {
        return {data_.data() + gapEnd_, data_.size() - gapEnd_};
    }

private:
    std::size_t GapSize() const { return gapEnd_ - gapStart_; }

    void MoveGap(std::size_t pos) {
        if (pos < gapStart_) {
            std::move_backward(data_.begin() + pos, data_.begin() + gapStart_,
                               data_.begin() + gapEnd_);
            gapEnd_ -= gapStart_ - pos;
            gapStart_ = pos;
        } else if (pos > gapStart_) {
            const std::size_t n = pos - gapStart_;
            std::move(data_.begin() + gapEnd_, data_.begin() + gapEnd_ + n,
                      data_.begin() + gapStart_);
            gapStart_ += n;
            gapEnd_ += n;
        }
    }

    void Grow(std::size_t needed) {
        const std::size_t extra = std::max<std::size_t>(needed, data_.size() / 8 + 64);
        const std::size_t tail = data_.size() - gapEnd_;
        data_.resize(data_.size() + extra);
        std::move_backward(data_.begin() + gapEnd_, data_.begin() + gapEnd_ + tail, data_.end());
        gapEnd_ += extra;
    }

    Storage data_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

} // namespace qm
