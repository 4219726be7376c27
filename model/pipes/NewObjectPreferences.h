// The parameter preference fields that only the preferences dialog and new objects read, beside the shared
// record of Preferences.h: the default elevation choice, the junction and compressor design factors, the
// last-pipe switch and the default material.
#pragma once

#include <cstdint>
#include <string>

struct NewObjectPreferences {
    // "HGL/Pressure=" and "Flow Rate=": kept at 1 by the preferences dialog.
    int16_t HGLPressure = 1;
    int16_t FlowRate = 1;
    // "Elevation Specified=": 0 unspecified, 1 specified (the record's DefaultElevation), 2 use the most recent.
    int16_t ElevationSpecified = 0;
    // "JctDesign=", "CompressorDesign=": multipliers of new junctions and compressors, neutral 1.
    float JctDesign = 1;
    float CompressorDesign = 1;
    // "UseLastPipe=": -1 new pipes take the size data of the last pipe entered, 0 not.
    int16_t UseLastPipe = 0;
    // "DefaultMaterial=": the material of new pipes, "None" when unset.
    std::string DefaultMaterial = "None";
    // "LastMaterial=", "LastSize=", "LastType=": the pipe entered last, kept with the parameter preferences.
    std::string LastMaterial = "None";
    std::string LastSize = "None";
    std::string LastType = "None";

    bool operator==(const NewObjectPreferences&) const = default;
};

