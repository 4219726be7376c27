// What the raw data manager asks of the scenario manager and the junctions above it: Link<ScenarioModel>,
// installed at start-up.
#pragma once

#include <cstdint>
#include <string>

class CRawDataManager;

// A junction as the raw data manager sees it: its number (the reference tag), its type, the shared set
// keys its data name, and the copies that hand a changed shared set to it.
class RawDataJunction {
public:
    virtual ~RawDataJunction() = default;
    virtual int16_t Number() const = 0;
    virtual int16_t JctType() const = 0;
    virtual std::string RawDataFileName() const = 0;
    virtual void SetRawDataFileName(const std::string& key) = 0;
    // Compressor/fan curve configurations 1..NumConfigs (0 for other junction types).
    virtual int16_t NumConfigs() const = 0;
    virtual std::string ConfigRawDataFileName(int16_t config) const = 0;
    virtual void SetConfigRawDataFileName(int16_t config, const std::string& key) = 0;
    // The configuration whose data-set name equals the key; 0 when none.
    virtual int16_t GetRawDataConfigIndex(const std::string& key) const = 0;
    // The junction copy at a copy level (6: the junction-type data only); `rawData` is the sets of the junction's
    // model, where the copied curves are referenced.
    virtual void CopyMeFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t copyLevel) = 0;
    // The compressor copy of one configuration: CopyJctTypeFrom(rawData, other, -config).
    virtual void CopyCompressorConfigFrom(CRawDataManager& rawData, const RawDataJunction& other, int16_t config) = 0;
};

// The scenario tree and the loaded model.
class ScenarioModel {
public:
    virtual ~ScenarioModel() = default;
    virtual int16_t NumScenarios() const = 0;
    virtual int16_t CurrentNumber() const = 0;
    virtual std::string CurrentPathName() const = 0;
    virtual std::string ScenarioFullPath(int16_t scenario) const = 0;
    // The scenario's position among the scenarios being written; 0 or less when it is not written.
    virtual int16_t PrunedScenarioIndex(int16_t scenario) const = 0;
    virtual bool IsScenarioADescendantOf(const std::string& scenarioPath, const std::string& checkPath) const = 0;
    // Registers the references of one scenario's stored junction data (0: every scenario) in the raw-data manager
    // named: the one that asks.
    virtual void SetRawDataRefForScenarios(int16_t scenario, CRawDataManager& into) = 0;
    // The junction's index in the scenario's stored data arrays; 0 or less when the scenario holds none.
    virtual int16_t FindScenarioArrayIndex(int16_t scenario, int16_t objType, int16_t objTag) const = 0;
    // One part of the scenario's stored junction entry (part 3: the junction type number as text).
    virtual std::string GetJctTagAndName(int16_t scenario, int16_t jctIndex, int16_t part) const = 0;
    // Loads the junction with its data in that scenario into the template junction and returns it
    // (null when no level of the scenario's path holds data for it).
    virtual RawDataJunction* LoadTemplateJct(int16_t scenario, int16_t jctTag) = 0;
    // The junction with that number in the loaded model; null when there is none.
    virtual RawDataJunction* JunctionByNumber(int16_t number) = 0;
    // The junction type whose data sets belong to its curve configurations (the compressor/fan).
    virtual int16_t CompressorJctType() const = 0;
};
