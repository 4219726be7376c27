/*
 * Keeps one entry per icon key: the key, the junctions using it and the number of its hidden
 * picture. These lie in three parallel lists, so each change must touch all three at the same
 * place. The pictures are in a map by element number, which is separate from an entry's position.
 * AddJctIcon makes an entry with its first junction, and RemoveJctIcon drops it with its last.
 */
#include "ui/workspace/CIconManager.h"

#include "ui/common/Junction.h"

#include "platform/ui/Controls.h"

#include <algorithm>

namespace {
// Keeps element numbers well within the range of int16_t.
constexpr int16_t kMaxHiddenElements = 16000;
}

// Positions count from 1, so that 0 can mean the key is not there.
int16_t CIconManager::FindIconKey(int16_t key) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t CIconManager::AddJctIcon(int16_t& key, int16_t jctNumber, int16_t jctType, int16_t iconIndex,
                                 int16_t& rotation) {
    // The count is of elements numbered since the last clearing; removing an icon does not lower
    // it. Every earlier registration is lost here, and the junction being added becomes the first
    // new one.
    if (maxIconImages_ > kMaxHiddenElements) {
        ClearAllImages();
        NeedsReload = true;
    }
    int16_t p = FindIconKey(key);
    if (p == 0) {
        ++maxIconImages_;
        platform::ui::Image holder(nullptr, "IMG_HiddenJctIcon", maxIconImages_);
        // Copies, because loading may settle on another icon or rotation, which is noticed by
        // comparing them afterwards.
        int16_t usedIndex = iconIndex, usedRotation = rotation;
        Junction::LoadJctIconPicture(holder, 0, jctNumber, jctType, usedIndex, usedRotation);
        hidden_[maxIconImages_] = holder.picture();
        if (usedRotation != rotation || usedIndex != iconIndex) {
            rotation = usedRotation;
            key = Junction::GetJctIconKey(jctType, usedIndex, usedRotation, "s");
            // The icon actually loaded may already be held under its own key. The new picture is
            // then dropped, and its number can be given back because it was the last one issued.
            if (const int16_t existing = FindIconKey(key); existing > 0) {
                hidden_.erase(maxIconImages_);
                --maxIconImages_;
                p = existing;
            }
        }
    }
    if (p == 0) {
        keys_.push_back(key);
        tags_.emplace_back();
        images_.push_back(maxIconImages_);
        p = NumIcons();
    }
    std::vector<int16_t>& list = tags_[static_cast<size_t>(p - 1)];
    // Registering the same junction again under a key does not list it twice.
    if (std::find(list.begin(), list.end(), jctNumber) == list.end()) list.push_back(jctNumber);
    return p;
}

void CIconManager::ChangeJctTag(int16_t oldNumber, int16_t newNumber) {
    if (oldNumber == 0) return;
    for (auto& list : tags_) {
        auto at = std::find(list.begin(), list.end(), oldNumber);
        if (at != list.end()) {
            *at = newNumber;
            // Stops at the first list with the number, so one entry is renamed at most.
            return;
        }
    }
}

void CIconManager::ClearAllImages() {
    hidden_.clear();
    keys_.clear();
    tags_.clear();
    images_.clear();
    maxIconImages_ = 0;
}

// Nothing happens if the key or the junction is not registered. The picture stays while other
// junctions use it.
void CIconManager::RemoveJctIcon(int16_t jctNumber, int16_t jctType, int16_t iconIndex, int16_t rotation, bool) {
    const int16_t p = FindIconKey(Junction::GetJctIconKey(jctType, iconIndex, rotation, "s"));
    if (p == 0) return;
    const size_t at = static_cast<size_t>(p - 1);
    auto& list = tags_[at];
    auto found = std::find(list.begin(), list.end(), jctNumber);
    if (found == list.end()) return;
    list.erase(found);
    if (!list.empty()) return;
    // The element number must be read before its entry is erased below. Entries after this one
    // then move down by one position, so positions obtained earlier may no longer fit.
    if (images_[at] >= 1) hidden_.erase(images_[at]);
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
    tags_.erase(tags_.begin() + static_cast<std::ptrdiff_t>(at));
    images_.erase(images_.begin() + static_cast<std::ptrdiff_t>(at));
}

// A position outside 1 to NumIcons gives 0, as in ImageIndex.
int16_t CIconManager::IconKeyname(int16_t position) const {
    return position >= 1 && position <= NumIcons() ? keys_[static_cast<size_t>(position - 1)] : int16_t{0};
}

int16_t CIconManager::ImageIndex(int16_t position) const {
    return position >= 1 && position <= NumIcons() ? images_[static_cast<size_t>(position - 1)] : int16_t{0};
}

std::vector<int16_t> CIconManager::JctTags(int16_t position) const {
    return position >= 1 && position <= NumIcons() ? tags_[static_cast<size_t>(position - 1)] : std::vector<int16_t>{};
}

std::string CIconManager::HiddenPicture(int16_t element) const {
    auto at = hidden_.find(element);
    return at == hidden_.end() ? std::string() : at->second;
}
