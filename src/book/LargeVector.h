#pragma once
// Storage for the large arrays of the book's indexes (tens of MB on a large book): taken
// straight from the system, in huge pages where it offers them, so that filling them takes
// few page faults and freeing them (at the latest when the program ends) is quick.
#include <cstddef>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <vector>

template <class T> struct LargeAllocator {
    using value_type = T;
    static constexpr size_t HugePage = size_t(2) << 20;

    LargeAllocator() = default;
    template <class U> LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < HugePage)
            return std::allocator<T>().allocate(n);
        // Mapped a huge page more than asked for, then cut to a start on a huge page.
        const size_t length = roundUp(bytes);
        void* mapped = ::mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        auto* raw = static_cast<char*>(mapped);
        char* start = reinterpret_cast<char*>(roundUp(reinterpret_cast<size_t>(raw)));
        if (start > raw)
            ::munmap(raw, size_t(start - raw));
        if (size_t tail = size_t(raw + length + HugePage - (start + length)))
            ::munmap(start + length, tail);
#ifdef MADV_HUGEPAGE
        // Only the whole huge pages of what is asked for: the rest stays in small pages.
        ::madvise(start, bytes / HugePage * HugePage, MADV_HUGEPAGE);
#endif
        return reinterpret_cast<T*>(start);
    }
    void deallocate(T* p, size_t n) noexcept {
        const size_t bytes = n * sizeof(T);
        if (bytes < HugePage)
            std::allocator<T>().deallocate(p, n);
        else
            ::munmap(p, roundUp(bytes));
    }
    template <class U> bool operator==(const LargeAllocator<U>&) const noexcept {
        return true;
    }
    template <class U> bool operator!=(const LargeAllocator<U>&) const noexcept {
        return false;
    }

private:
    static size_t roundUp(size_t bytes) {
        return (bytes + HugePage - 1) / HugePage * HugePage;
    }
};

template <class T> using LargeVector = std::vector<T, LargeAllocator<T>>;
