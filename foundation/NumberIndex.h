// Positions of numbered objects in a 1-based list, looked up by number: the first position that holds each
// number, the answer a scan from the front gives, without the scan.
#pragma once

#include <cstdint>
#include <vector>

// The list's owner reports renumbering at a position (Renumbered) and any other change that a look-up cannot see
// for itself (Invalidate); a new storage or a shorter list is rebuilt, a longer one indexed from where it left
// off. A found position is checked against the object there before it is answered, so a change that went
// unreported costs a rebuild rather than a wrong answer.
class NumberIndex {
public:
    // What a list holds at a position: its number, and the object itself to tell a replaced one apart.
    struct Slot {
        bool occupied = false;
        int16_t number = 0;
        const void* object = nullptr;
    };

    // The first position of 1..count whose object carries `number`, 0 when none does. `storage` identifies the
    // list's current storage (its data pointer); slotAt(position) reads the list.
    template <class SlotAt>
    int Find(int16_t number, int count, const void* storage, SlotAt&& slotAt) {
        if (count < 1) return 0;
        if (!valid_ || storage != storage_ || count < count_) rebuild(count, storage, slotAt);
        else if (count > count_) append(count, slotAt);
        int position = first_[key(number)];
        if (position == 0 || matches(position, slotAt(position))) return position;
        rebuild(count, storage, slotAt);
        return first_[key(number)];
    }

    // The object at `position` now carries `number` (a position the index has not reached yet is read when it
    // is reached).
    void Renumbered(int position, int16_t number) {
        if (!valid_ || position < 1 || position > count_) return;
        Slot& slot = slots_[static_cast<size_t>(position)];
        if (!slot.occupied || slot.number == number) return;
        remove(position);
        slot.number = number;
        add(position);
    }

    // The object at `position` is taken out by moving the last one into its place; the list is one shorter.
    void RemovedByMovingLast(int position) {
        if (!valid_ || position < 1 || position > count_) {
            valid_ = false;
            return;
        }
        remove(position);
        if (position < count_) {
            remove(count_);
            slots_[static_cast<size_t>(position)] = slots_[static_cast<size_t>(count_)];
            add(position);
        }
        slots_.pop_back();
        --count_;
    }

    void Invalidate() { valid_ = false; }
    bool Valid() const { return valid_; }
    // True while the index holds the list whose current storage this is.
    bool Indexes(const void* storage) const { return valid_ && storage == storage_; }
    // The storage of the list the index holds, nullptr while it holds none.
    const void* Storage() const { return valid_ ? storage_ : nullptr; }
    // The positions indexed, and what the index holds at one of them.
    int Count() const { return valid_ ? count_ : 0; }
    const Slot& Held(int position) const { return slots_[static_cast<size_t>(position)]; }

private:
    static constexpr size_t kNumbers = 65536;
    static size_t key(int16_t number) { return static_cast<size_t>(static_cast<int32_t>(number) + 32768); }

    bool matches(int position, const Slot& now) const {
        const Slot& held = slots_[static_cast<size_t>(position)];
        return now.occupied && held.occupied && now.number == held.number && now.object == held.object;
    }

    template <class SlotAt>
    void rebuild(int count, const void* storage, SlotAt& slotAt) {
        if (first_.empty()) {
            first_.assign(kNumbers, 0);
            occurrences_.assign(kNumbers, 0);
        } else {
            // Only the numbers held are cleared: a small list is rebuilt in time of its own size.
            for (int position = 1; position <= count_ && position < static_cast<int>(slots_.size()); ++position)
                if (const Slot& slot = slots_[static_cast<size_t>(position)]; slot.occupied) {
                    first_[key(slot.number)] = 0;
                    occurrences_[key(slot.number)] = 0;
                }
        }
        slots_.assign(1, Slot{});
        count_ = 0;
        storage_ = storage;
        valid_ = true;
        append(count, slotAt);
    }

    template <class SlotAt>
    void append(int count, SlotAt& slotAt) {
        slots_.resize(static_cast<size_t>(count) + 1);
        for (int position = count_ + 1; position <= count; ++position) {
            slots_[static_cast<size_t>(position)] = slotAt(position);
            add(position);
        }
        count_ = count;
    }

    void add(int position) {
        const Slot& slot = slots_[static_cast<size_t>(position)];
        if (!slot.occupied) return;
        const size_t k = key(slot.number);
        ++occurrences_[k];
        if (first_[k] == 0 || position < first_[k]) first_[k] = position;
    }

    void remove(int position) {
        const Slot& slot = slots_[static_cast<size_t>(position)];
        if (!slot.occupied) return;
        const size_t k = key(slot.number);
        --occurrences_[k];
        if (first_[k] != position) return;
        first_[k] = 0;
        // Only a number held twice needs the search for its next holder.
        if (occurrences_[k] == 0) return;
        for (int next = position + 1; next <= count_; ++next) {
            const Slot& other = slots_[static_cast<size_t>(next)];
            if (other.occupied && other.number == slot.number) {
                first_[k] = next;
                return;
            }
        }
    }

    std::vector<int> first_;        // by number + 32768: the first position holding it, 0 for none
    std::vector<int> occurrences_;  // by number + 32768: how many positions hold it
    std::vector<Slot> slots_;       // by position 1..count_
    int count_ = 0;
    const void* storage_ = nullptr;
    bool valid_ = false;
};
