// The icon manager: junctions that use the same icon key share one hidden picture, so that a model of many
// identical junctions holds few pictures.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CIconManager {
public:
    // Registers the junction under the key (the key and rotation actually used come back) and returns the
    // key's position, 1 .. NumIcons.
    int16_t AddJctIcon(int16_t& key, int16_t jctNumber, int16_t jctType, int16_t iconIndex, int16_t& rotation);
    void ChangeJctTag(int16_t oldNumber, int16_t newNumber);
    void ClearAllImages();
    int16_t NumIcons() const { return static_cast<int16_t>(keys_.size()); }
    int16_t MaxIconImages() const { return maxIconImages_; }
    void RemoveJctIcon(int16_t jctNumber, int16_t jctType, int16_t iconIndex, int16_t rotation, bool unused);
    int16_t IconKeyname(int16_t position) const;
    int16_t ImageIndex(int16_t position) const;
    std::vector<int16_t> JctTags(int16_t position) const;
    // The picture held by hidden element n (IMG_HiddenJctIcon); empty when that element is not loaded.
    std::string HiddenPicture(int16_t element) const;
    // Set when the limit cleared everything: the caller re-applies every junction's icon.
    bool NeedsReload = false;

private:
    int16_t FindIconKey(int16_t key) const;

    std::vector<int16_t> keys_;
    std::vector<std::vector<int16_t>> tags_;
    std::vector<int16_t> images_;
    std::map<int16_t, std::string> hidden_;
    int16_t maxIconImages_ = 0;
};

