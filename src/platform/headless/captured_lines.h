#pragma once
// Lines kept end to end in one character buffer, with where each ends: a
// line written costs an append to the buffer and one offset, never a string
// of its own, and a buffer emptied per question keeps its storage. Lines are
// read in place as string views, valid until the lines are next changed.
// Both buffers are kept at their full size, so room lent for a line costs no
// filling and ending a line no more than storing where it ends.

#include <compare>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace aptiquiz::headless {

class CapturedLines {
public:
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using reference = std::string_view;
        using pointer = void;

        Iterator() = default;
        Iterator(const CapturedLines* lines, size_t index) : lines_(lines), index_(index) {}

        std::string_view operator*() const { return (*lines_)[index_]; }
        std::string_view operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        Iterator& operator--() {
            --index_;
            return *this;
        }
        Iterator operator--(int) {
            Iterator before = *this;
            --index_;
            return before;
        }
        Iterator& operator+=(difference_type n) {
            index_ = static_cast<size_t>(static_cast<difference_type>(index_) + n);
            return *this;
        }
        Iterator& operator-=(difference_type n) { return *this += -n; }
        friend Iterator operator+(Iterator at, difference_type n) { return at += n; }
        friend Iterator operator+(difference_type n, Iterator at) { return at += n; }
        friend Iterator operator-(Iterator at, difference_type n) { return at -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.index_ == b.index_;
        }
        friend auto operator<=>(const Iterator& a, const Iterator& b) {
            return a.index_ <=> b.index_;
        }

    private:
        const CapturedLines* lines_ = nullptr;
        size_t index_ = 0;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;
    using value_type = std::string_view;

    void Append(std::string_view line) {
        char* room = Room(line.size());
        if (!line.empty()) std::memcpy(room, line.data(), line.size());
        EndLine(room + line.size());
    }
    // Room for a line of up to `size` characters after the last line: what
    // is written there, up to `end`, becomes a line at EndLine.
    char* Room(size_t size) {
        if (text_.size() - used_ < size) Grow(size);
        return text_.data() + used_;
    }
    void EndLine(const char* end) {
        used_ = static_cast<size_t>(end - text_.data());
        if (count_ == ends_.size()) GrowEnds();
        ends_[count_++] = used_;
    }
    // Empties the lines, keeping their storage for the lines appended next.
    void Clear() {
        used_ = 0;
        count_ = 0;
    }
    // Drops the oldest `count` lines (all of them when there are fewer).
    void DropOldest(size_t count);

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](size_t index) const {
        const size_t start = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(text_.data() + start, ends_[index] - start);
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

    friend bool operator==(const CapturedLines& lines, const std::vector<std::string>& strings);

private:
    void Grow(size_t size);
    void GrowEnds();

    std::vector<char> text_;    // every line, end to end, then spare room
    size_t used_ = 0;           // how much of text_ the lines take
    std::vector<size_t> ends_;  // where each line ends in text_, then spare room
    size_t count_ = 0;          // how many of ends_ are lines
};

}  // namespace aptiquiz::headless
