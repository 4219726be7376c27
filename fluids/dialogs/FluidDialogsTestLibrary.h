// Test fixture of the fluid database dialogs: a small fluid library with its databases, installed through the
// same links as the databases layer's real one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fluids/CFluid.h"
#include "fluids/dialogs/FluidLibraryFiles.h"
#include "platform/Link.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"
#include "foundation/TextBasics.h"

// Keeps a list of fluids in memory and answers through two interfaces at once, the one that lists
// and loads fluids and the one that deletes and renames them. Both work on the same entries, so a
// rename or deletion made through one is seen at once through the other. Each entry splits a fluid
// into a light identity, which browsing returns, and a fill function, which runs when the fluid is
// loaded in full. Deletions and renames are also logged as text, whether or not the name was
// found. The free function at the end supplies the data of one sample gas and fits as such a fill
// function.
class TestFluidLibrary : public SystemPropertiesFormLinks::UserFluidDatabase, public FluidLibraryFiles {
public:
    struct Entry {
        std::shared_ptr<CFluid> identity;
        std::function<void(CFluid&)> fill;  // the full database data
    };

    TestFluidLibrary() : fluidsLink_(this), filesLink_(this) {}

    // Positions follow the order of the calls, starting at 1. Names are not checked for
    // duplicates; a lookup by name then finds the earliest entry.
    void add(const std::string& name, int16_t db, bool readOnly, std::function<void(CFluid&)> fill) {
        auto identity = std::make_shared<CFluid>();
        identity->Fluidname = name;
        identity->DBSourceNum = db;
        identity->ReadOnly = readOnly;
        entries.push_back({identity, std::move(fill)});
    }

    int Count() const override { return static_cast<int>(entries.size()); }
    // Positions count from 1 while the vector counts from 0, so position 1 is entries[0]. Anything
    // outside 1 to Count() gives null.
    std::shared_ptr<CFluid> Fluid(int position) const override {
        if (position < 1 || position > Count()) return nullptr;
        return entries[static_cast<size_t>(position - 1)].identity;
    }
    int16_t FindCustomFluidByName(const std::string& name) const override {
        for (int i = 1; i <= Count(); ++i)
            if (TextBasics::equalsIgnoringCase(Fluid(i)->Fluidname, name)) return static_cast<int16_t>(i);
        return 0;
    }
    // Position 0 means look the fluid up by name. A nonzero position is used as given and must lie
    // within 1 to Count(). Status 2 reports failure and leaves the fluid untouched; 0 reports
    // success.
    void LoadCustomFluid(const std::string& name, CFluid& fluid, int16_t position, int16_t& status) override {
        if (position == 0) position = FindCustomFluidByName(name);
        if (position == 0 || unreadable == name) {
            status = 2;
            return;
        }
        const Entry& entry = entries[static_cast<size_t>(position - 1)];
        fluid.CopyMeFrom(*entry.identity);
        // Runs after the copy, so the fill function can add to or override what the identity
        // supplied.
        if (entry.fill) entry.fill(fluid);
        status = 0;
    }
    void AddFluidToDatabase(const CFluid&) override {}

    int DBSourceType(int16_t db) const override { return db == 1 ? 1 : 2; }
    void DeleteCustomFluid(int16_t db, const std::string& name) override {
        deleted.push_back(std::to_string(db) + ":" + name);
        const int position = FindCustomFluidByName(name);
        if (position == 0) return;
        // The last fluid takes the deleted one's position.
        entries[static_cast<size_t>(position - 1)] = entries.back();
        entries.pop_back();
    }
    // The log entry is written first, for example "2:Old->New", even when the name is unknown and
    // status becomes -1.
    void RenameCustomFluid(int16_t db, const std::string& oldName, const std::string& newName, int16_t& status) override {
        renamed.push_back(std::to_string(db) + ":" + oldName + "->" + newName);
        const int position = FindCustomFluidByName(oldName);
        status = position > 0 ? 0 : -1;
        if (position > 0) Fluid(position)->Fluidname = newName;
    }

    std::vector<Entry> entries;
    std::vector<std::string> deleted;
    std::vector<std::string> renamed;
    std::string unreadable;

private:
    // Declared after the lists, the links are constructed once the lists exist and destroyed
    // before them.
    Link<SystemPropertiesFormLinks::UserFluidDatabase>::Scoped fluidsLink_;
    Link<FluidLibraryFiles>::Scoped filesLink_;
};

// A gas with polynomial viscosity, a conductivity of zeros, an equation for the specific heat and three
// enthalpy curves; no density table.
inline void fillTestGas(CFluid& f) {
    f.IndependentVariableType = 0;
    f.TemperatureUnits = "deg. F";
    f.MaxTemp = 100.0f;
    f.MinTemp = 0.0f;
    f.MolecularWeight = 28.97f;
    f.PC = 547.58f;
    f.PcUnits = "psia";
    f.TC = 238.5f;
    f.TcUnits = "deg. R";
    f.ViscosityUnits = "cP";
    f.SetViscosityCurveFitType(CFluid::kPolynomial);
    f.SetViscosityConstant(0, 0.0171f);
    f.SetViscosityConstant(1, 4.5e-5f);
    f.ThermalConductivityUnits = "Btu/hr-ft-F";
    f.SetThermalConductivityCurveFitType(CFluid::kPolynomial);
    f.SpecificHeatUnits = "Btu/lbm-R";
    f.SetSpecificHeatCurveFitType(CFluid::kEquation);
    f.SpecificHeatEquation = "0.24+0.0001*T";
    f.RefEnthalpy = 0.0f;
    f.RefEnthalpyUnits = "Btu/lbm";
    f.RefTemp = 32.0f;
    f.EnthalpyUnits = "Btu/lbm";
    f.Pressure_EnthalpyUnits = "psia";
    f.SetEnthalpyCurveFitType(CFluid::kPolynomial);
    f.ReDimEnthalpyArrays(3, 2);
    const float pressures[] = {14.7f, 100.0f, 200.0f};
    for (int k = 0; k < 3; ++k) {
        f.SetEnthalpyPressurePoint(k, pressures[k]);
        // At the reference temperature of 32 the first curve gives -7.68 + 0.24 * 32 = 0, matching
        // RefEnthalpy; the next two give -1 and -2, so the curves can be told apart.
        f.SetEnthalpyConstant(k, 0, -7.68f - k);
        f.SetEnthalpyConstant(k, 1, 0.24f);
    }
}
