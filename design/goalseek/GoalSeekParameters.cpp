// The goal and variable parameter tables of goal seek and control.
#include "design/goalseek/GoalSeekParameters.h"

#include "foundation/Version.h"

namespace Optimization {

namespace {

// Only the control valve's Cv uses this. It must differ from 0, because 0 is a family that a row
// can really carry (the compressor's Head Rise) and also the answer for a code without a row.
constexpr int16_t kNoFamily = -1;

// Rows are found by Code, not by position, so codes may have gaps. A row with Offered false is
// skipped by the name search only; its name, families and results can still be looked up by code.
struct GoalRow {
    int16_t Code;
    const char* Name;
    bool Offered;
    bool Location;
    int16_t Family, DifferenceFamily;
    // A row without locations repeats one number in both fields, so whichever location a caller
    // passes gives the same result.
    int16_t Inlet, Outlet;  // result read at each location
};

struct GoalClass {
    // Last code, inclusive, that the name search tries. It may lie above the highest row code
    // (kDeadEnd has 6 with only code 0), which costs only empty steps, but a row whose code lies
    // above it could not be found by name.
    int16_t Bound;
    std::vector<GoalRow> Rows;
};

// Codes 7, 8, 11 and 12 have no row. For a difference goal, pressures change from family 6 to 11
// and temperatures from 7 to 26, while flows, velocity and losses keep theirs. Temperature Loss
// Static has a location but reads 152 at either end.
const GoalClass kPipe{18,
                      {{0, "Volumetric Flow Rate", true, true, 4, 4, 1, 2},
                       {1, "Mass Flow Rate", true, false, 5, 5, 4, 4},
                       {2, "Velocity", true, true, 3, 3, 5, 6},
                       {3, "Pressure Stagnation", true, true, 6, 11, 11, 12},
                       {4, "Pressure Static", true, true, 6, 11, 8, 9},
                       {5, "Pressure Static Maximum", true, false, 6, 11, 14, 14},
                       {6, "Pressure Static Minimum", true, false, 6, 11, 15, 15},
                       {9, "Pressure Drop Friction", true, false, 11, 11, 18, 18},
                       {10, "Pressure Gradient", true, false, 13, 13, 24, 24},
                       {13, "Temperature Stagnation", true, true, 7, 26, 35, 36},
                       {14, "Temperature Loss Stagnation", true, false, 26, 26, 38, 38},
                       {15, "Wall Temperature", true, true, 7, 26, 71, 72},
                       {16, "Heat Rate Into Pipe", true, false, 25, 25, 69, 69},
                       {17, "Temperature Static", true, true, 7, 26, 32, 33},
                       {18, "Temperature Loss Static", true, true, 26, 26, 152, 152}}};

// Differs from kFlowThrough in two ways that matter when editing: its pressures keep family 6 for
// a difference goal, and Temperature is code 6 instead of 4. A code therefore means nothing
// without its object kind.
const GoalClass kBranch{6,
                        {{0, "Volumetric Flow Rate", false, true, 4, 4, 0, 0},
                         {1, "Mass Flow Rate", true, false, 5, 5, 29, 29},
                         {2, "Pressure Stagnation", true, true, 6, 6, 3, 4},
                         {3, "Pressure Static", true, true, 6, 6, 1, 2},
                         {6, "Temperature", true, true, 7, 26, 14, 15}}};

const GoalClass kTank{1,
                      {{0, "Vol. Flow Rate Net Into Jct", false, false, 4, 4, 28, 28},
                       {1, "Mass Flow Rate Net Into Jct", true, false, 5, 5, 27, 27}}};

const GoalClass kAssignedFlow{3,
                              {{0, "Pressure Stagnation", true, false, 6, 11, 4, 4},
                               {1, "Pressure Static", true, false, 6, 11, 2, 2}}};

const GoalClass kAssignedPressure{1,
                                  {{0, "Vol. Flow Rate Net Into Jct", true, false, 4, 4, 28, 28},
                                   {1, "Mass Flow Rate Net Into Jct", true, false, 5, 5, 27, 27}}};

const GoalClass kFlowThrough{6,
                             {{0, "Volumetric Flow Rate", false, true, 4, 4, 0, 0},
                              {1, "Mass Flow Rate", true, false, 5, 5, 29, 29},
                              {2, "Pressure Stagnation", true, true, 6, 11, 3, 4},
                              {3, "Pressure Static", true, true, 6, 11, 1, 2},
                              {4, "Temperature", true, true, 7, 26, 14, 15}}};

// No row has a location: both fields hold the numbers that kFlowThrough uses for its outlet, 4, 2
// and 15, so a request for the inlet reads these too.
const GoalClass kTee{4,
                     {{0, "Pressure Stagnation", true, false, 6, 11, 4, 4},
                      {1, "Pressure Static", true, false, 6, 11, 2, 2},
                      {4, "Temperature", true, false, 7, 26, 15, 15}}};

// Negative results count within the junction type's own results, so Cv reads own result 7 and Open
// Percentage own result 9. The -7 in kHeatExchanger and kCompressor belongs to a different list.
const GoalClass kControlValve{10,
                              {{0, "Volumetric Flow Rate", false, true, 4, 4, 0, 0},
                               {1, "Mass Flow Rate", true, false, 5, 5, 29, 29},
                               {2, "Pressure Stagnation", true, true, 6, 11, 3, 4},
                               {3, "Pressure Static", true, true, 6, 11, 1, 2},
                               {6, "Pressure Loss", true, false, 11, 11, 52, 52},
                               {8, "Cv", true, false, kNoFamily, kNoFamily, -7, -7},
                               {9, "Open Percentage", true, false, 22, 22, -9, -9},
                               {10, "Temperature", true, true, 7, 26, 14, 15}}};

const GoalClass kDeadEnd{6, {{0, "Pressure", true, false, 6, 11, 4, 4}}};

const GoalClass kHeatExchanger{7,
                               {{0, "Heat Rate In", true, false, 25, 25, -7, -7},
                                {1, "Volumetric Flow Rate", false, true, 4, 4, 0, 0},
                                {2, "Mass Flow Rate", true, false, 5, 5, 29, 29},
                                {3, "Pressure Stagnation", true, true, 6, 11, 3, 4},
                                {4, "Pressure Static", true, true, 6, 11, 1, 2},
                                {5, "Temperature", true, true, 7, 26, 14, 15}}};

const GoalClass kSpray{1,
                       {{0, "Volumetric Flow Rate Out", false, false, 4, 4, 28, 28},
                        {1, "Mass Flow Rate Out", true, false, 5, 5, 27, 27}}};

const GoalClass kCompressor{10,
                            {{0, "Volumetric Flow Rate", false, true, 4, 4, 0, 0},
                             {1, "Mass Flow Rate", true, false, 5, 5, 29, 29},
                             {2, "Pressure Stagnation", true, true, 6, 11, 3, 4},
                             {3, "Pressure Static", true, true, 6, 11, 1, 2},
                             {6, "Pressure Rise", true, false, 11, 11, -3, -3},
                             {7, "Head Rise", true, false, 0, 0, -4, -4},
                             {8, "Power Overall", true, false, 9, 9, -7, -7},
                             {9, "Temperature", true, true, 7, 26, 14, 15}}};

// A group sum's result here is its pipe part; the junction part is fixed where the sums are made.
const GoalClass kGroupSum{4,
                          {{0, "Volumetric Flow Rate", true, false, 4, 4, 3, 3},
                           {1, "Mass Flow Rate", true, false, 5, 5, 4, 4},
                           {2, "Pressure Drop Friction", true, false, 11, 11, 18, 18},
                           {4, "Head Rate In", true, false, 25, 25, 69, 69}}};

// Null for a kind without goals, which the callers turn into their own "none" answer. The tables
// hold vectors and so are filled during dynamic initialisation: code that runs while another
// source file's globals are being built must not count on them.
const GoalClass* goalClass(int16_t kind) {
    switch (kind) {
        case 0: return &kPipe;
        case 1: return &kBranch;
        case 2: return &kTank;
        case 3: return &kAssignedFlow;
        case 4: return &kAssignedPressure;
        case 5:
        case 6:
        case 8:
        case 10:
        case 12:
        case 13:
        case 14:
        case 20:
        // One table serves nine junction types, so an edit to kFlowThrough changes the goals of
        // them all.
        case 21: return &kFlowThrough;
        case 7:
        case 27: return &kTee;
        case 9: return &kControlValve;
        case 11: return &kDeadEnd;
        case 15: return &kHeatExchanger;
        case 16: return &kSpray;
        case 17: return &kCompressor;
        case -1: return &kGroupSum;
        default: return nullptr;
    }
}

// Compares codes one by one because position and code drift apart at the gaps: the pipe's code 9
// is its eighth row. With a repeated code the first row would win. The pointer leads into a
// constant table and is not owned by the caller.
const GoalRow* goalRow(int16_t kind, int16_t code) {
    if (const GoalClass* c = goalClass(kind))
        for (const GoalRow& row : c->Rows)
            if (row.Code == code) return &row;
    return nullptr;
}

struct VariableRow {
    int16_t Code;
    const char* Name;
    bool Offered;
};

struct VariableType {
    int16_t JctType;
    int16_t Bound;
    std::vector<VariableRow> Rows;
};

// Type 7 is left out: it has goals but nothing to vary. Each Bound equals the type's highest row
// code and must be raised with it, or the name search stops short. Type 12, for instance, has rows
// 0, 1, 3 and 4 and so needs 4.
const std::vector<VariableType> kVariableTypes{
    {1, 0, {{0, "Imposed Flow", true}}},
    {2, 1, {{0, "Pressure", true}, {1, "Temperature", true}}},
    {3, 2, {{0, "Flow", true}, {2, "Temperature", true}}},
    {4, 2, {{0, "Pressure", true}, {2, "Temperature", true}}},
    {8, 3, {{0, "Loss Value", true}, {2, "CdA", true}, {3, "Open Percent", true}}},
    {9, 0, {{0, "Control Setpoint", true}}},
    {10, 1, {{0, "Loss Value", true}, {1, "CdA", true}}},
    {12, 4, {{0, "Diameter/Area", true}, {1, "Loss Factor", true}, {3, "CdA", true}, {4, "CdA Sonic/Subsonic", true}}},
    {13, 1, {{0, "Loss Factor", true}, {1, "CdA", true}}},
    {14, 2, {{0, "Open Area", true}, {1, "Loss Factor", true}, {2, "CdA", true}}},
    {15, 8, {{0, "Loss Factor", true}, {1, "Heat Rate", true}, {2, "Discharge Temperature", true},
             {3, "Temperature Rise", true}, {4, "Enthalpy Rise", true}, {5, "Heat Transfer Area", true},
             {6, "Overall Heat Transfer Coefficient", true}, {7, "Secondary Flow", true},
             {8, "Secondary Inlet Temperature", true}}},
    {16, 5, {{0, "Spray Area", true}, {2, "Number Sprinklers", false}, {3, "Number Sparger Holes", true}, {5, "CdA", true}}},
    {17, 5, {{0, "Speed", true}, {1, "Flow", true}, {2, "Head Rise", true}, {3, "Impeller Size", false},
             {4, "Control Setpoint", true}, {5, "Pressure Rise", true}}},
    {20, 1, {{0, "Loss Factor", true}, {1, "CdA", true}}},
    {21, 1, {{0, "Loss Value", true}, {1, "CdA", true}}},
    {27, 0, {{0, "Open Percentage", true}}},
};

const VariableType* variableType(int16_t jctType) {
    for (const VariableType& t : kVariableTypes)
        if (t.JctType == jctType) return &t;
    return nullptr;
}

const VariableRow* variableRow(int16_t jctType, int16_t code) {
    if (const VariableType* t = variableType(jctType))
        for (const VariableRow& row : t->Rows)
            if (row.Code == code) return &row;
    return nullptr;
}

}  // namespace

std::string GetGoalParameterName(int16_t objectKind, int16_t code) {
    const GoalRow* row = goalRow(objectKind, code);
    return row ? row->Name : "";
}

std::string GetVariableParameterName(int16_t jctType, int16_t code) {
    const VariableRow* row = variableRow(jctType, code);
    return row ? row->Name : "";
}

// The -1 for an unknown kind keeps the name search from entering its loop, as code 0 is already
// above it.
int16_t GetMaxGoalParameterIndex(int16_t objectKind) {
    const GoalClass* c = goalClass(objectKind);
    return c ? c->Bound : -1;
}

int16_t GetMaxVariableParameterIndex(int16_t jctType) {
    const VariableType* t = variableType(jctType);
    return t ? t->Bound : -1;
}

bool IsGoalParameterOffered(int16_t objectKind, int16_t code) {
    const GoalRow* row = goalRow(objectKind, code);
    return row && row->Offered;
}

bool IsVariableParameterOffered(int16_t jctType, int16_t code) {
    const VariableRow* row = variableRow(jctType, code);
    return row && row->Offered;
}

bool GoalParameterHasLocation(int16_t objectKind, int16_t code) {
    const GoalRow* row = goalRow(objectKind, code);
    return row && row->Location;
}

int16_t GetGoalParameterUnitFamily(int16_t objectKind, int16_t code, bool difference) {
    const GoalRow* row = goalRow(objectKind, code);
    // A 0 from here is ambiguous: the compressor's Head Rise (17, 7) truly has family 0, while the
    // control valve's code 7 gets 0 because it has no row.
    if (row == nullptr) return 0;
    return difference ? row->DifferenceFamily : row->Family;
}

int16_t GetGoalOutputParameterCode(int16_t objectKind, int16_t code, int16_t location) {
    const GoalRow* row = goalRow(objectKind, code);
    if (row == nullptr) return 0;
    // Pipe code 17 reads 32 at location 1 and 33 at location 2; location 0 takes Outlet as well.
    return location == 1 ? row->Inlet : row->Outlet;
}

// Turns a name back into its code by trying the codes from 0 to the bound. A row that is not
// offered stays hidden: "Volumetric Flow Rate" gives 0 for a pipe but -1 for a branch. Upper and
// lower case count as different, and the lowest code wins if two rows share a name.
int16_t GetGoalParameterIndex(int16_t objectKind, const std::string& name) {
    const int16_t bound = GetMaxGoalParameterIndex(objectKind);
    for (int16_t code = 0; code <= bound; ++code)
        if (IsGoalParameterOffered(objectKind, code) && GetGoalParameterName(objectKind, code) == name) return code;
    return -1;
}

// Works as the goal search does; type 16's "Number Sprinklers" has code 2 but gives -1 because it
// is not offered.
int16_t GetVariableParameterIndex(int16_t jctType, const std::string& name) {
    const int16_t bound = GetMaxVariableParameterIndex(jctType);
    for (int16_t code = 0; code <= bound; ++code)
        if (IsVariableParameterOffered(jctType, code) && GetVariableParameterName(jctType, code) == name) return code;
    return -1;
}

bool ModelHasGoalSeekObjects(const std::vector<int16_t>& junctionTypes) {
    // One junction that passes both tests is enough, and an empty list gives false. The bound is
    // tested with >= 0 because types 1, 9 and 27 have 0 as their only code and so as their bound.
    for (const int16_t type : junctionTypes)
        if (GetMaxVariableParameterIndex(type) >= 0 && Version::IsJctTypeAvailable(type) != 0) return true;
    return false;
}

}  // namespace Optimization
