// The rows of the output parameter catalogue and its build.
#include "files/OutputParamCatalogue.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "files/FilesState.h"
#include "files/OutputParameters.h"
#include "files/Model.h"

namespace {

// The values are single bits, so a row can combine them: kInput | kText | kNoSort is 2 + 4 + 8 =
// 14. setRow tests each bit by itself and turns it into one field. A further flag has to be the
// next power of two and must still fit the eight bits of CatalogueRow::flags.
enum RowFlag : uint8_t {
    // A hidden row is still a full entry with its name, unit family and archive mark. Only its
    // DisplayOrder differs, -1 instead of 0, and buildTransient carries that -1 to the twin if the
    // row is archived.
    kHidden = 1,   // never offered
    // Sets InputType and has no bearing on storage: pipe row 102 is input with archive mark -1,
    // row 107 is input with mark 1 and row 105 is input with mark 0.
    kInput = 2,    // model input data
    // Sets TextOnlyOutput but does not switch sorting off. The pipe name in row 114 is text and
    // stays sortable, so a text column that must not be sorted needs kNoSort as well.
    kText = 4,     // a text value
    // Works in one direction: it forces CanBeSorted to 0, while its absence gives the table's own
    // value, which is 0 for the cost report.
    kNoSort = 8,   // not offered as a sort key
};

// One line of a table below, filled by position. Several neighbouring members are plain integers,
// so two swapped values would still compile. Pipe row 4 reads: index 4, id 4, three texts, unit
// family 5, group 2, default column 2, archive mark 1, no flags, description. The text pointers
// must not be null, because setRow assigns them to std::string; a missing text is written as "".
struct CatalogueRow {
    // The slot in the catalogue's Params. It must lie in 1..size of its table, as buildBase uses
    // it without a check. If two rows had the same index, the later one would silently replace the
    // earlier. Numbers without a row are allowed and become undefined entries.
    int16_t index;
    // Becomes COutputParam::ID. It equals the index except in the cost report, where index 3 has
    // id 10, for example, and FindCostReportRow has to translate.
    int16_t id;
    const char* name;
    // May hold CR LF to break a long title, as in "Total\r\nCost", so a bare header is not always
    // one line.
    const char* header;
    // May be empty. Extended-time twins do not take it over, since buildTransient gives their
    // entries one common text.
    const char* vrText;
    // Zero is a real family, used by the pipe length in row 102, so the test for units is family
    // >= 0 and not a test for non-zero.
    int16_t family;  // -1: no units
    // Copied unchanged into OutputGroup. Tables that do not group their rows use 0, and the cost
    // report also uses -1, for its downtime row.
    int32_t group;
    // Positions are written by hand. In the pipe table they run from 1 to 26 without repeats, so
    // putting a new default column in the middle means raising the later numbers too.
    int16_t appDefault;
    // Also decides whether the extended-time twin defines the entry: a non-zero value, -1
    // included, carries the row over, while a row with 0 is carried only if buildTransient is told
    // to keep it.
    int32_t archive;
    // Zero stands for the plain case: offered, a result, a number, and sortable if the table is.
    uint8_t flags;
    const char* description;
};

// Indices run to 152 with gaps such as 16, 26..31 and 146..151, which buildBase fills with
// undefined entries. Closing a gap would renumber parameters, and the order lists of an output
// control record hold these numbers. The default positions 1..26 occur once each, from the name in
// row 114 to the heat rate in row 69. Rows 143..145 are hidden but archived, so the twin has them,
// hidden as well. Rows 140..142 are hidden and not archived, so the twin marks them undefined.
const CatalogueRow kPipeRows[] = {
    {1, 1, "Vol. Flow Rate Inlet", "Vol. Flow In", "Vol. In=", 4, 2, 0, 1, 0,
     "Volumetric flow rate at pipe inlet"},
    {2, 2, "Vol. Flow Rate Outlet", "Vol. Flow Out", "Vol. Out=", 4, 2, 0, 1, 0,
     "Volumetric flow rate at pipe outlet"},
    {3, 3, "Vol. Flow Rate Average", "Vol. Flow Avg", "Vol. Avg=", 4, 2, 0, 1, 0,
     "Volumetric flow rate averaged between pipe inlet and outlet"},
    {4, 4, "Mass Flow Rate", "Mass Flow", "m'=", 5, 2, 2, 1, 0,
     "Mass flow rate through pipe"},
    {5, 5, "Velocity Inlet", "Vel. In", "V In=", 3, 2, 3, 1, 0,
     "Fluid velocity at pipe inlet"},
    {6, 6, "Velocity Outlet", "Vel. Out", "V Out=", 3, 2, 4, 1, 0,
     "Fluid velocity at pipe outlet"},
    {7, 7, "Velocity Average", "Vel. Avg", "V Avg=", 3, 2, 0, 1, 0,
     "Fluid velocity averaged between pipe inlet and outlet"},
    {8, 8, "Pressure Static Inlet", "P Static In", "P In=", 6, 1, 10, 1, 0,
     "Static pressure at pipe inlet"},
    {9, 9, "Pressure Static Outlet", "P Static Out", "P Out=", 6, 1, 11, 1, 0,
     "Static pressure at pipe outlet"},
    {10, 10, "Pressure Static Average", "P Static Avg", "P Avg=", 6, 1, 0, 1, 0,
     "Static pressure averaged between pipe inlet and outlet"},
    {11, 11, "Pressure Stagnation Inlet", "P Stag. In", "Po In=", 6, 1, 8, 1, 0,
     "Stagnation pressure at pipe inlet"},
    {12, 12, "Pressure Stagnation Outlet", "P Stag. Out", "Po Out=", 6, 1, 9, 1, 0,
     "Stagnation pressure at pipe outlet"},
    {13, 13, "Pressure Stagnation Average", "P Stag. Avg", "Po Avg=", 6, 1, 0, 1, 0,
     "Stagnation pressure averaged between pipe inlet and outlet"},
    {14, 14, "Pressure Static Maximum", "P Static Max", "P Max=", 6, 1, 0, 1, 0,
     "Maximum static pressure along pipe"},
    {15, 15, "Pressure Static Minimum", "P Static Min", "P Min=", 6, 1, 0, 1, 0,
     "Minimum static pressure along pipe"},
    {17, 17, "Pressure Loss Static Total", "dP Static Total", "dPtot=", 11, 1, 0, 1, 0,
     "Total static pressure drop along pipe including friction, components, acceleration and gravity"},
    {18, 18, "Pressure Loss Static Friction Wall", "dP Static Friction Wall", "dPfctw=", 11, 1, 0, 1, 0,
     "Static pressure drop along pipe due to pipe wall friction but not components in the pipe (e.g. fittings)."},
    {19, 19, "Pressure Loss Static Friction Component", "dP Static Component", "dPcom=", 11, 1, 0, 1, 0,
     "Static pressure drop of components (fittings & losses) in the pipe. Excludes pipe wall friction."},
    {20, 20, "Pressure Loss Static Acceleration", "dP Static Accel.", "dPacc=", 11, 1, 0, 1, 0,
     "Static pressure drop along pipe due to flow acceleration"},
    {21, 21, "Pressure Loss Gravity", "dP Gravity", "dPgrv=", 11, 1, 0, 1, 0,
     "Static pressure drop along pipe due to elevation change (gravity)"},
    {22, 22, "Pressure Loss Stag. Total", "dP Stag. Total", "dPo=", 11, 1, 7, 1, 0,
     "Total stagnation pressure drop along pipe"},
    {23, 23, "Pressure Gradient Stag. Total", "dP/dx", "dP/dx=", 13, 1, 0, 1, 0,
     "Stagnation pressure drop per unit length along pipe"},
    {24, 24, "Pressure Gradient Friction Wall", "dPfw/dx", "dPfw/dx=", 13, 1, 0, 1, 0,
     "Pressure drop per unit length along pipe due to wall friction only but not components in the pipe (e.g. fittings, etc.)."},
    {25, 25, "Pressure Gradient Gravity", "dPg/dx", "dPg/dx=", 13, 1, 0, 1, 0,
     "Pressure drop per unit length along pipe due to elevation change (gravity)"},
    {32, 32, "Temperature Static Inlet", "T Static In", "T In=", 7, 3, 15, 1, 0,
     "Static temperature at pipe inlet"},
    {33, 33, "Temperature Static Outlet", "T Static Out", "T Out=", 7, 3, 16, 1, 0,
     "Static temperature at pipe outlet"},
    {34, 34, "Temperature Static Average", "T Static Avg", "T Avg=", 7, 3, 0, 1, 0,
     "Static temperature averaged between pipe inlet and outlet"},
    {35, 35, "Temperature Stagnation Inlet", "T Stag. Inlet", "Tin=", 7, 3, 13, 1, 0,
     "Stagnation temperature at pipe inlet"},
    {36, 36, "Temperature Stagnation Outlet", "T Stag. Outlet", "Tout=", 7, 3, 14, 1, 0,
     "Stagnation temperature at pipe outlet"},
    {37, 37, "Temperature Stagnation Average", "T Stag. Avg", "To Avg=", 7, 3, 0, 1, 0,
     "Stagnation temperature averaged between pipe inlet and outlet"},
    {38, 38, "Temperature Loss Stagnation", "dT Stag.", "dTo=", 26, 3, 12, 1, 0,
     "Drop in stagnation temperature from pipe inlet to outlet"},
    {39, 39, "Enthalpy Static Inlet", "H Static In", "H In=", 21, 4, 20, 1, 0,
     "Static enthalpy at pipe inlet"},
    {40, 40, "Enthalpy Static Outlet", "H Static Out", "H Out=", 21, 4, 21, 1, 0,
     "Static enthalpy at pipe outlet"},
    {41, 41, "Enthalpy Static Average", "H Static Avg", "H Avg=", 21, 4, 0, 1, 0,
     "Static enthalpy averaged between pipe inlet and outlet"},
    {42, 42, "Enthalpy Stagnation Inlet", "H Stag. In", "Ho In=", 21, 4, 18, 1, 0,
     "Stagnation enthalpy at pipe inlet"},
    {43, 43, "Enthalpy Stagnation Outlet", "H Stag. Out", "Ho Out=", 21, 4, 19, 1, 0,
     "Stagnation enthalpy at pipe outlet"},
    {44, 44, "Enthalpy Stagnation Average", "H Stag. Avg", "Ho Avg=", 21, 4, 0, 1, 0,
     "Stagnation enthalpy averaged between pipe inlet and outlet"},
    {45, 45, "Enthalpy Loss Stagnation", "dH Stag.", "dHo=", 21, 4, 17, 1, 0,
     "Drop in stagnation enthalpy from pipe inlet to outlet"},
    {50, 50, "Density Static Inlet", "Rho Static In ", "Rho In=", 8, 5, 0, 1, 0,
     "Static density at pipe inlet"},
    {51, 51, "Density Static Outlet", "Rho Static Out ", "Rho Out=", 8, 5, 0, 1, 0,
     "Static density at pipe outlet"},
    {52, 52, "Density Static Average", "Rho Static Avg ", "Rho Avg=", 8, 5, 0, 1, 0,
     "Static density averaged between pipe inlet and outlet"},
    {53, 53, "Density Stagnation Inlet", "Rho Stag. In ", "Rho_o In=", 8, 5, 22, 1, 0,
     "Stagnation density at pipe inlet"},
    {54, 54, "Density Stagnation Outlet", "Rho Stag. Out ", "Rho_o Out=", 8, 5, 23, 1, 0,
     "Stagnation density at pipe outlet"},
    {55, 55, "Density Stagnation Average", "Rho Stag. Avg ", "Rho_o Avg=", 8, 5, 0, 1, 0,
     "Stagnation density averaged between pipe inlet and outlet"},
    {56, 56, "Concentration Mass Fraction", "Conc. Mass Fraction", "Conc. Mass", 22, 8, 0, 1, 0,
     "Concentration of the solute as a mass fraction"},
    {57, 57, "Concentration Mole Fraction", "Conc. Mole Fraction", "Conc. Mole", 22, 8, 0, 1, 0,
     "Concentration of the solute as a mole fraction"},
    {59, 59, "Viscosity Inlet", "Mu In", "Mu In=", 19, 7, 0, 1, 0,
     "Dynamic viscosity of fluid at pipe inlet"},
    {60, 60, "Viscosity Outlet", "Mu Out", "Mu Out=", 19, 7, 0, 1, 0,
     "Dynamic viscosity of fluid at pipe outlet"},
    {61, 61, "Viscosity Average", "Mu Avg", "Mu Avg=", 19, 7, 0, 1, 0,
     "Dynamic viscosity of fluid averaged between pipe inlet and outlet"},
    {62, 62, "Conductivity Inlet", "k In", "k In=", 15, 7, 0, 1, 0,
     "Thermal conductivity of fluid at pipe inlet"},
    {63, 63, "Conductivity Outlet", "k Out", "k Out=", 15, 7, 0, 1, 0,
     "Thermal conductivity of fluid at pipe outlet"},
    {64, 64, "Conductivity Average", "k Average", "k Avg=", 15, 7, 0, 1, 0,
     "Thermal conductivity of fluid averaged between pipe inlet and outlet"},
    {65, 65, "Specific Heat Inlet", "cp In", "cp In=", 16, 7, 0, 1, 0,
     "Specific heat of fluid at pipe inlet"},
    {66, 66, "Specific Heat Outlet", "cp Out", "cp Out=", 16, 7, 0, 1, 0,
     "Specific heat of fluid at pipe outlet"},
    {67, 67, "Specific Heat Average", "cp Average", "cp Avg=", 16, 7, 0, 1, 0,
     "Specific heat of fluid averaged between pipe inlet and outlet"},
    {69, 69, "Heat Rate", "Heat Rate", "q=", 25, 10, 26, 1, 0,
     "Heat rate into pipe from its surroundings"},
    {70, 70, "Heat Flux", "Heat Flux", "q'=", 14, 10, 25, 1, 0,
     "Heat flux into pipe based on the pipe inner wall area"},
    {71, 71, "Wall Temperature Inlet", "Twall In", "Tw In=", 7, 3, 0, 1, 0,
     "Temperature of pipe inner wall at pipe inlet"},
    {72, 72, "Wall Temperature Outlet", "Twall Out", "Tw Out=", 7, 3, 0, 1, 0,
     "Temperature of pipe inner wall at pipe outlet"},
    {73, 73, "Wall Temperature Average", "Twall Avg", "Tw Avg=", 7, 3, 0, 1, 0,
     "Temperature of pipe inner wall averaged between pipe inlet and outlet"},
    {75, 75, "Velocity Sonic Inlet", "Vel. Sonic In", "a In=", 3, 12, 0, 1, 0,
     "Sonic velocity of fluid at pipe inlet"},
    {76, 76, "Velocity Sonic Outlet", "Vel. Sonic Out", "a Out=", 3, 12, 0, 1, 0,
     "Sonic velocity of fluid at pipe outlet"},
    {77, 77, "Velocity Sonic Average", "Vel. Sonic Avg", "a Avg=", 3, 12, 0, 1, 0,
     "Sonic velocity of fluid averaged between pipe inlet and outlet"},
    {78, 78, "Flow Energy Inlet", "Energy In", "E In=", 25, 12, 0, 1, 0,
     "Flow energy at pipe inlet (mass flow rate times inlet stagnation enthalpy)"},
    {79, 79, "Flow Energy Outlet", "Energy Out", "E Out=", 25, 12, 0, 1, 0,
     "Flow energy at pipe outlet (mass flow rate times outlet stagnation enthalpy)"},
    {80, 80, "Convection Coef. Internal", "Int. Conv. Coef.", "h Int.=", 17, 10, 0, 1, 0,
     "Average heat transfer convection coefficient between the fluid and the inner pipe wall referenced to pipe inner wall area"},
    {81, 81, "Convection Coef. Overall", "Overall Conv. Coef.", "U=", 17, 10, 0, 1, 0,
     "Average heat transfer convection coefficient between the fluid and the ambient temperature referenced to pipe inner wall area"},
    {83, 83, "Mach Number Inlet", "Mach # In", "M# In=", -1, 12, 5, 1, 0,
     "Mach number at pipe inlet"},
    {84, 84, "Mach Number Outlet", "Mach # Out", "M# Out=", -1, 12, 6, 1, 0,
     "Mach number at pipe outlet"},
    {85, 85, "Mach Number Average", "Mach # Avg", "M# Avg=", -1, 12, 0, 1, 0,
     "Mach number averaged between pipe inlet and outlet"},
    {86, 86, "Friction Factor", "f", "f=", -1, 12, 0, 1, 0,
     "Darcy friction factor of pipe"},
    {87, 87, "Reynolds Number Inlet", "Reynolds # In", "Re# In=", -1, 12, 0, 1, 0,
     "Reynolds number at pipe inlet"},
    {88, 88, "Reynolds Number Outlet", "Reynolds # Out", "Re# Out=", -1, 12, 0, 1, 0,
     "Reynolds number at pipe outlet"},
    {89, 89, "Reynolds Number Average", "Reynolds # Avg.", "Re=", -1, 12, 0, 1, 0,
     "Reynolds number averaged between pipe inlet and outlet"},
    {93, 93, "Compressibility Factor Inlet", "Z In", "Z In=", -1, 12, 0, 1, 0,
     "Compressibility factor (Z) of fluid at pipe inlet"},
    {94, 94, "Compressibility Factor Outlet", "Z Out", "Z Out=", -1, 12, 0, 1, 0,
     "Compressibility factor (Z) of fluid at pipe outlet"},
    {95, 95, "Compressibility Factor Average", "Z Avg", "Z Avg=", -1, 12, 0, 1, 0,
     "Compressibility factor (Z) of fluid averaged between pipe inlet and outlet"},
    {96, 96, "Gamma Inlet", "Gamma In", "Gam In=", -1, 12, 0, 1, 0,
     "Specific heat ratio (gamma) of fluid at pipe inlet"},
    {97, 97, "Gamma Outlet", "Gamma Out", "Gam Out=", -1, 12, 0, 1, 0,
     "Specific heat ratio (gamma) of fluid at pipe outlet"},
    {98, 98, "Gamma Average", "Gamma Avg", "Gam Avg=", -1, 12, 0, 1, 0,
     "Specific heat ratio (gamma) of fluid averaged between pipe inlet and outlet"},
    {99, 99, "Loss Factor Friction (fL/D)", "fL/D", "Kf=", -1, 9, 0, 1, 0,
     "Friction factor times length divided by diameter"},
    {100, 100, "Loss Factor Components (K)", "K", "Kc=", -1, 9, 0, 1, 0,
     "K loss factor in pipe due to fittings (additional losses)"},
    {101, 101, "Loss Factor Total (fL/D + K)", "fL/D + K", "Kt=", -1, 9, 0, 0, 0,
     "Total pipe friction and K factor due to fittings"},
    {102, 102, "Length", "Length", "L=", 0, 9, 0, -1, kInput,
     "Length of pipe"},
    {103, 103, "Hydraulic Diameter", "Hyd. Diameter", "Dh=", 10, 9, 0, -1, kInput,
     "Hydraulic diameter of pipe"},
    {104, 104, "Flow Area", "Flow Area", "A=", 1, 9, 0, -1, kInput,
     "Flow area of pipe"},
    {105, 105, "Roughness Parameter", "Roughness", "eps=", -1, 9, 0, 0, kInput | kText | kNoSort,
     "Roughness of pipe inner wall"},
    {107, 107, "Temperature Ambient", "T Ambient", "T Amb=", 7, 3, 0, 1, kInput,
     "Ambient temperature outside of pipe"},
    {108, 108, "Heat Transfer Model", "Heat Transfer\r\nModel", "HT Model=", -1, 9, 24, 0, kInput | kText | kNoSort,
     "Heat transfer model of pipe"},
    {109, 109, "Fluid Name", "Fluid", "Fluid=", -1, 8, 0, 0, kInput | kText | kNoSort,
     "Name of fluid in pipe"},
    {110, 110, "Connecting Junctions", "Junctions (Up, Down)", "Jct=", -1, 9, 0, 0, kInput | kText | kNoSort,
     "ID Numbers of junctions connected to pipe"},
    {111, 111, "Pipe Material", "Pipe Material", "", -1, 9, 0, 0, kInput | kText | kNoSort,
     "Material of pipe"},
    {112, 112, "Pipe Nominal Size", "Pipe Nominal\r\nSize", "", -1, 9, 0, 0, kInput | kText | kNoSort,
     "Nominal size of pipe"},
    {113, 113, "Pipe Type/Schedule", "Pipe Type-\r\nSchedule", "", -1, 9, 0, 0, kInput | kText | kNoSort,
     "Type or schedule of pipe"},
    {114, 114, "Pipe Name", "Name", "", -1, 9, 1, 0, kInput | kText,
     "Name of pipe"},
    {115, 115, "Pipe Status", "Status", "Status=", -1, 9, 0, 0, kInput | kText | kNoSort,
     "Indicator of whether the pipe is open or closed"},
    {121, 121, "Optimized Pipe Cost/Value Total", "Opt. Cost/Value", "Cost=", 20, 11, 0, 1, 0,
     "Cost or value of the pipe based on the optimization objective parameter. Preferred units will be used."},
    {123, 123, "Temperature Saturation Inlet", "T Sat. In", "T Sat In=", 7, 3, 0, 1, 0,
     "Saturation temperature of fluid at pipe inlet"},
    {124, 124, "Temperature Saturation Outlet", "T Sat. Out", "T Sat Out=", 7, 3, 0, 1, 0,
     "Saturation temperature of fluid at pipe outlet"},
    {125, 125, "Temperature Superheat Inlet", "T Superheat In", "SupHeat In=", 26, 3, 0, 1, 0,
     "Degrees of superheat (T - Tsat) at pipe inlet"},
    {126, 126, "Temperature Superheat Outlet", "T Superheat Out", "SupHeat Out=", 26, 3, 0, 1, 0,
     "Degrees of superheat (T - Tsat) at pipe outlet"},
    {128, 128, "Residence Time", "Res. Time", "R Time=", 24, 12, 0, 1, 0,
     "Residence time of fluid in pipe - equal to pipe length divided by average fluid velocity"},
    {129, 129, "Equivalent Length", "Equiv. Length", "Eq. Len.=", 0, 12, 0, 1, 0,
     "Equivalent length of pipe which includes fitting losses"},
    {130, 130, "Elevation Inlet", "Elevation Inlet", "El_in=", 0, 9, 0, -1, kInput,
     "Elevation of pipe inlet"},
    {131, 131, "Elevation Outlet", "Elevation Outlet", "El_out=", 0, 9, 0, -1, kInput,
     "Elevation of pipe outlet"},
    {132, 132, "Design Factor", "Design Factor", "Dsgn Fct=", -1, 12, 0, -1, kInput,
     "Design Factor for the pipe friction loss"},
    {133, 133, "Design Factor Additional Losses", "Dsgn Fct Add Loss", "Dsgn Fct Loss=", -1, 12, 0, -1, kInput,
     "Design Factor for the pipe additional (component) losses"},
    {134, 134, "Design Factor Heat Transfer", "Dsgn Fct Heat Xfer", "Dsgn Fct HT=", -1, 12, 0, -1, kInput,
     "Design Factor for the pipe heat transfer"},
    {135, 135, "Specific Volume Inlet", "Spec. Vol. In", "s.v. In=", 34, 5, 0, 0, 0,
     "Specific volume of fluid at pipe inlet"},
    {136, 136, "Specific Volume Outlet", "Spec. Vol. Out", "s.v. Out=", 34, 5, 0, 0, 0,
     "Specific volume of fluid at pipe outlet"},
    {137, 137, "Specific Volume Average", "Spec. Vol. Avg", "s.v. Avg=", 34, 5, 0, 0, 0,
     "Specific volume of fluid averaged between pipe inlet and outlet"},
    {138, 138, "Volumetric Flow Rate Accumulated", "Vol. Flow Rate Acc.", "QAcc=", 2, 2, 0, 4, 0,
     "Cumulative volumetric flow rate in a pipe up to current time"},
    {139, 139, "Mass Flow Rate Accumulated", "Mass Flow Rate Acc.", "m'Acc=", 28, 2, 0, 4, 0,
     "Cumulative mass flow in a pipe up to current time"},
    {140, 140, "EGL Average", "Undefined", "Undefined=", 0, 1, 0, 0, kHidden,
     "Average EGL in pipe"},
    {141, 141, "HGL Average", "Undefined", "Undefined=", 0, 1, 0, 0, kHidden,
     "Average HGL in pipe"},
    {142, 142, "Pressure Drop Friction Total", "Undefined", "Undefined=", 11, 1, 0, 0, kHidden,
     "Total friction pressure drop along pipe. Sum of friction and component pressure drop."},
    {143, 143, "", "Undefined", "Undefined=", -1, 12, 0, 1, kHidden | kText,
     "The numerical value of the model status"},
    {144, 144, "", "Undefined", "Undefined=", -1, 12, 0, 1, kHidden | kText,
     "The numerical value of the solution status"},
    {145, 145, "", "Undefined", "Undefined=", -1, 12, 0, 1, kHidden | kText,
     "The numerical value of the special condition"},
    {152, 152, "Temperature Loss Static", "dT Static", "dT=", 26, 3, 0, 1, 0,
     "Drop in static temperature from pipe inlet to outlet"},
};

const CatalogueRow kJctRows[] = {
    {1, 1, "Pressure Static Inlet", "P Static In", "P In=", 6, 1, 6, 1, 0,
     "Static pressure at junction inlet"},
    {2, 2, "Pressure Static Outlet", "P Static Out", "P Out=", 6, 1, 7, 1, 0,
     "Static pressure at junction outlet"},
    {3, 3, "Pressure Stagnation Inlet", "P Stag. In", "Po In=", 6, 1, 4, 1, 0,
     "Stagnation pressure at junction inlet"},
    {4, 4, "Pressure Stagnation Outlet", "P Stag. Out", "Po Out=", 6, 1, 5, 1, 0,
     "Stagnation pressure at junction outlet"},
    {5, 5, "Pressure Loss Static Total", "dP Static Total", "dP=", 11, 1, 0, 1, 0,
     "Total static pressure loss across junction"},
    {6, 6, "Pressure Loss Stagnation Total", "dP Stag. Total", "dPo=", 11, 1, 3, 1, 0,
     "Total stagnation pressure loss across junction"},
    {12, 12, "Temperature Static Inlet", "T Static In", "T In=", 7, 3, 11, 1, 0,
     "Static temperature at junction inlet"},
    {13, 13, "Temperature Static Outlet", "T Static Out", "T Out=", 7, 3, 12, 1, 0,
     "Static temperature at junction outlet"},
    {14, 14, "Temperature Stagnation Inlet", "T Stag. Inlet", "To In=", 7, 3, 9, 1, 0,
     "Stagnation temperature at junction inlet"},
    {15, 15, "Temperature Stagnation Outlet", "T Stag. Outlet", "To Out=", 7, 3, 10, 1, 0,
     "Stagnation temperature at junction outlet"},
    {16, 16, "Temperature Loss Stagnation", "dT Stag.", "dTo=", 26, 3, 8, 1, 0,
     "Total stagnation temperature drop across junction"},
    {17, 17, "Enthalpy Static Inlet", "H Static In", "H In=", 21, 4, 16, 1, 0,
     "Static enthalpy at junction inlet"},
    {18, 18, "Enthalpy Static Outlet", "H Static Out", "H Out=", 21, 4, 17, 1, 0,
     "Static enthalpy at junction outlet"},
    {19, 19, "Enthalpy Stagnation Inlet", "H Stag. In", "Ho In=", 21, 4, 14, 1, 0,
     "Stagnation enthalpy at junction inlet"},
    {20, 20, "Enthalpy Stagnation Outlet", "H Stag. Out", "Ho Out=", 21, 4, 15, 1, 0,
     "Stagnation enthalpy at junction outlet"},
    {21, 21, "Enthalpy Loss Stagnation", "dH Stag.", "dHo=", 21, 4, 13, 1, 0,
     "Total stagnation enthalpy drop across junction"},
    {27, 27, "Mass Flow Rate Net At Junction", "Mass Flow Rate Jct Net", "m'net=", 5, 2, 0, 1, 0,
     "Net mass flow rate into the junction"},
    {29, 29, "Mass Flow Rate Through Junction", "Mass Flow Rate Thru Jct", "m'thru=", 5, 2, 2, 1, 0,
     "Mass flow rate through the junction"},
    {31, 31, "Concentration Mass Fraction", "Conc. Mass Fraction", "Conc. Mass", 22, 8, 0, 1, 0,
     "Concentration of the solute at the junction as a mass fraction"},
    {32, 32, "Concentration Mole Fraction", "Conc. Mole Fraction", "Conc. Mole", 22, 8, 0, 1, 0,
     "Concentration of the solute at the junction as a mole fraction"},
    {34, 34, "Sonic Flow Area", "Sonic Area", "A sonic=", 1, 12, 18, 1, 0,
     "Flow area at which sonic choking would occur"},
    {35, 35, "Heat Rate Net Into System", "Heat Rate Net Into System", "Heat in net=", 25, 10, 0, 3, 0,
     "Net heat that enters the system at the junction"},
    {36, 36, "Elevation Inlet", "Elevation Inlet", "El_in=", 0, 9, 0, 1, kInput,
     "Elevation of junction inlet"},
    {37, 37, "Junction Type", "Junction Type", "", -1, 9, 0, 0, kInput | kText | kNoSort,
     "Type of junction"},
    {38, 38, "Loss Factor (K)", "Loss Factor (K)", "K=", -1, 9, 0, 1, kNoSort,
     "Loss factor (K) at junction referenced to upstream pipe area. Area is that before reductions due to scaling or internal insulation are applied."},
    {39, 39, "Connecting Pipes", "Pipes", "Pipes=", -1, 9, 0, 0, kInput | kText | kNoSort,
     "ID Numbers of pipes connected to junction"},
    {40, 40, "Junction Name", "Name", "", -1, 9, 1, 0, kInput | kText,
     "Name of junction"},
    {41, 41, "Junction Status", "Status", "", -1, 9, 0, 1, kInput | kText | kNoSort,
     "Indicator of junction status with respect to open, closure or special state by users"},
    {43, 43, "Optimized Jct Cost/Value Total", "Opt. Cost/Value", "Cost=", 20, 11, 0, 1, 0,
     "Cost or value of the component based on the optimization objective parameter. Preferred units will be used."},
    {45, 45, "Pressure Static Restriction", "P Static Rest.", "Prest=", 6, 1, 0, 1, 0,
     "Static pressure at junction restriction"},
    {46, 46, "Temperature Static Restriction", "T Static Rest.", "Trest=", 7, 3, 0, 1, 0,
     "Static temperature at junction restriction"},
    {47, 47, "Enthalpy Static Restriction", "H Static Rest.", "Hrest=", 21, 4, 0, 1, 0,
     "Static enthalpy at junction restriction"},
    {48, 48, "Density Static Restriction", "Rho Static Rest.", "RHOrest=", 8, 5, 0, 1, 0,
     "Static density at junction restriction"},
    {49, 49, "Velocity At Restriction", "Velocity Restriction", "Vrest=", 3, 2, 0, 1, 0,
     "Fluid velocity at junction restriction"},
    {50, 50, "Mach Number At Restriction", "Mach Number Restriction", "Mrest=", -1, 12, 0, 1, 0,
     "Mach number at junction restriction"},
    {51, 51, "Elevation Outlet", "Elevation Outlet", "El_out=", 0, 9, 0, 1, kInput,
     "Elevation of junction outlet"},
    {52, 52, "Pressure Loss Friction", "dP Static Friction", "dPfct=", 11, 1, 0, 1, 0,
     "Static pressure loss across junction due to friction"},
    {54, 54, "Design Factor", "Design Factor", "Dsgn Fct=", -1, 12, 0, -1, kInput,
     "Design Factor for the junction loss"},
    {55, 55, "Mass Flow Net At Junction Accumulated", "Mass Flow Jct Net Acc.", "m'in Acc=", 28, 2, 0, 4, 0,
     "Net cumulative mass flow that enters the junction up to current time"},
    {56, 56, "Vol. Flow Net At Junction Accumulated", "Vol. Flow Into System Acc.", "Qin Acc=", 2, 2, 0, 4, 0,
     "Cumulative volumetric flow that enters the system at the junction up to current time"},
    {57, 57, "Mass Flow Thru Junction Accumulated", "Mass Flow Thru Junction Acc.", "Mthru Acc=", 28, 2, 0, 4, 0,
     "Cumulative mass in the system flowing through the junction up to current time"},
    {58, 58, "Vol. Flow Thru Junction Accumulated", "Vol. Flow Thru Junction Acc.", "Qthru Acc=", 2, 2, 0, 4, 0,
     "Cumulative volumetric flow in the system flowing through the junction up to current time"},
    {59, 59, "", "Undefined", "Undefined=", -1, 12, 0, 1, kHidden | kText,
     "The numerical value of the model status"},
    {60, 60, "", "Undefined", "Undefined=", -1, 12, 0, 1, kHidden | kText,
     "The numerical value of the solution status"},
    {61, 61, "", "Undefined", "Undefined=", -1, 12, 0, 1, kHidden | kText,
     "The numerical value of the special condition"},
    {62, 62, "", "Undefined", "Undefined=", -1, 12, 0, 1, kHidden | kText,
     "The numerical value of the juction state (only for compressor/fans and valves)"},
    {63, 63, "", "Undefined", "Undefined=", -1, 12, 0, -1, kHidden | kText,
     "The numerical value of the sub type of the junction (like PRV for control valves) this is junction type specific"},
};

// The rows end at 36 but the catalogue is built with 41 entries, so 37..41 become undefined, as do
// 10..14. Row order is not column order: the defaults begin with the name in row 15, then mass
// flow in row 2 and volumetric flow in row 1, and the stagnation pressure rise in row 32 comes
// before the static one in row 3. The accumulated rows 22..27 have no default position. Rows 28
// and 36 are hidden but archived, so they are hidden in the twin as well.
const CatalogueRow kCompressorRows[] = {
    {1, 1, "Volumetric Flow Rate", "Vol. Flow", "", 4, 0, 3, 1, 0,
     "Volumetric flow rate through the compressor/fan"},
    {2, 2, "Compressor/Fan Mass Flow Rate", "Mass Flow", "", 5, 0, 2, 1, 0,
     "Mass flow rate through the compressor/fan"},
    {3, 3, "Pressure Rise Static", "dP Static", "", 11, 0, 5, 1, 0,
     "Static pressure rise across the compressor/fan"},
    {4, 4, "Head Rise Static", "dH Static", "", 0, 0, 6, 1, 0,
     "Static head rise generated by the compressor/fan based on inlet and outlet density. This is sometimes called the polytropic head."},
    {5, 5, "Overall Compressor/Fan Efficiency", "Overall Efficiency", "", 22, 0, 7, 1, 0,
     "Overall efficiency of the compressor/fan including motor and VFD efficiencies"},
    {6, 6, "Compressor/Fan Speed", "Speed", "", 22, 0, 8, 1, 0,
     "Speed of the compressor/fan as a percentage of its rated speed"},
    {7, 7, "Overall Power", "Overall Power", "", 9, 0, 9, 1, 0,
     "Overall power consumed by the compressor/fan"},
    {8, 8, "Best Efficiency Point - Vol. Flow - (BEP)", "BEP Q", "", 4, 0, 11, 1, 0,
     "Volumetric flow rate at the best efficiency point of the compressor/fan"},
    {9, 9, "Percent of BEP", "% of BEP", "", 22, 0, 13, 1, 0,
     "Operating flow rate as a percentage of the best efficiency point flow rate"},
    {15, 15, "Junction Name", "Name", "", -1, 0, 1, 0, kInput | kText,
     "Name of the compressor/fan junction"},
    {16, 16, "Ideal Power", "Ideal Power", "", 9, 0, 0, 1, 0,
     "Ideal power needed to compress the fluid"},
    {17, 17, "Shaft Power", "Shaft Power", "", 9, 0, 0, 1, 0,
     "Power delivered to the motor shaft, also referred to as Brake Horsepower"},
    {18, 18, "Motor Input Power", "Motor Input Power", "", 9, 0, 0, 1, 0,
     "Power delivered to the motor from its electrical supply"},
    {19, 19, "Compressor Efficiency", "Compressor Efficiency", "", 22, 0, 0, 1, 0,
     "Efficiency of the compressor/fan alone"},
    {20, 20, "Motor Efficiency", "Motor Efficiency", "", 22, 0, 0, 1, 0,
     "Efficiency of the motor"},
    {21, 21, "VFD Efficiency", "VFD Efficiency", "", 22, 0, 0, 1, 0,
     "Efficiency of the variable frequency drive"},
    {22, 22, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", "", 2, 0, 0, 4, 0,
     "Cumulative volumetric flow through the compressor/fan up to current time"},
    {23, 23, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, 0,
     "Cumulative mass flow through the compressor/fan up to current time"},
    {24, 24, "Overall Power Accumulated", "Overall Power Acc.", "", 29, 0, 0, 4, 0,
     "Cumulative overall energy consumed by the compressor/fan up to current time"},
    {25, 25, "Ideal Power Accumulated", "Ideal Power Acc.", "", 29, 0, 0, 4, 0,
     "Cumulative ideal energy of the compressor/fan up to current time"},
    {26, 26, "Shaft Power Accumulated", "Shaft Power Acc.", "", 29, 0, 0, 4, 0,
     "Cumulative shaft energy of the compressor/fan up to current time"},
    {27, 27, "Motor Input Power Accumulated", "Motor Input Power Acc.", "", 29, 0, 0, 4, 0,
     "Cumulative motor input energy of the compressor/fan up to current time"},
    {28, 28, "NPSH Margin", "NPSH Margin", "", 0, 0, 0, 1, kHidden,
     "Difference between NPSHA and NPSHR"},
    {29, 29, "Number of Compressor/Fans", "Number of Compressor/Fans", "", -1, 0, 0, 0, kInput | kText | kNoSort,
     "Number of compressor/fans in parallel or series at the junction"},
    {30, 30, "Impeller Information", "Impeller Info", "", -1, 0, 0, 0, kInput | kText | kNoSort,
     "Impeller information of the compressor/fan"},
    {31, 31, "Compressor/Fan Model", "Model", "", -1, 0, 0, 0, kInput | kText | kNoSort,
     "Model of the compressor/fan"},
    {32, 32, "Pressure Rise Stagnation", "dP Stag.", "", 11, 0, 4, 1, 0,
     "Stagnation pressure rise across the compressor/fan"},
    {33, 33, "Compression Ratio", "Comp. Ratio", "", 22, 0, 10, 1, 0,
     "Ratio of outlet to inlet stagnation pressure of the compressor/fan"},
    {34, 34, "Best Efficiency Point - Mass Flow - (BEP)", "BEP Mass", "", 5, 0, 12, 1, 0,
     "Mass flow rate at the best efficiency point of the compressor/fan"},
    {35, 35, "Polytropic constant", "Poly Constant", "", -1, 0, 0, 1, 0,
     "Polytropic constant of the compression process"},
    {36, 36, "Energy Cost", "Energy Cost", "", 20, 0, 0, 1, kHidden,
     "Total energy cost of operation"},
};

// Numbers 2 and 5 have no row and become undefined. Rows 1 and 11 are text but not input, and
// together with the name in row 12 they have archive mark 0, so the build lists these three for
// the twin by number. Rows 18..20 are numbers with kNoSort, so that flag does not imply text. Row
// 15 is hidden with archive mark 4 and therefore stays hidden in the twin.
const CatalogueRow kValveRows[] = {
    {1, 1, "Valve Type", "Valve Type", "", -1, 0, 2, 0, kText | kNoSort,
     "Type of valve"},
    {3, 3, "Mass Flow Rate", "Mass Flow", "", 5, 0, 3, 1, 0,
     "Mass flow rate through the valve"},
    {4, 4, "Pressure Drop Stagnation", "dP Stag", "", 11, 0, 4, 1, 0,
     "Stagnation pressure drop across the valve"},
    {6, 6, "Pressure Static Inlet", "P Static Inlet", "", 6, 0, 6, 1, 0,
     "Static pressure at valve inlet"},
    {7, 7, "Cv", "Cv", "", -1, 0, 9, 1, 0,
     "Flow coefficient (Cv) of the valve"},
    {8, 8, "K", "K", "", -1, 0, 7, 1, 0,
     "Loss factor (K) of the valve"},
    {9, 9, "Open Percentage", "Open Percentage", "", 22, 0, 0, 1, 0,
     "For Valves and Control Valves only. The percentage the valve is open based on the operating CV and the data entered."},
    {10, 10, "Flow Area", "Flow Area", "", 1, 0, 0, 1, 0,
     "For Valves and Control Valves only. The flow area based on the operating CV and the data entered."},
    {11, 11, "Valve State", "Valve State", "", -1, 0, 8, 0, kText | kNoSort,
     "Open/Closed/Failed state of the valve"},
    {12, 12, "Junction Name", "Name", "", -1, 0, 1, 0, kInput | kText,
     "Name of the valve junction"},
    {13, 13, "Equivalent Orifice Area", "Eq. Orifice Area", "", 1, 0, 0, 1, 0,
     "Equivalent area for sharp-edged orifice with Cd = 0.6"},
    {14, 14, "Equivalent Orifice Diameter", "Eq. Orifice Diameter", "", 10, 0, 0, 1, 0,
     "Equivalent diameter for sharp-edged orifice with Cd = 0.6"},
    {15, 15, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", "", 2, 0, 0, 4, kHidden,
     "Cumulative volumetric flow through the valve up to current time"},
    {16, 16, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, 0,
     "Cumulative mass flow through the valve up to current time"},
    {17, 17, "Pressure Drop Static", "dP Static", "", 11, 0, 5, 1, 0,
     "Static pressure drop across the valve"},
    {18, 18, "FP Correction", "FP", "", -1, 0, 0, 1, kNoSort,
     "Valve correction factor for area change when using Cv"},
    {19, 19, "FR Correction", "FR", "", -1, 0, 0, 1, kNoSort,
     "Valve correction factor low Reynolds Number when using Cv"},
    {20, 20, "Valve Reynolds Number", "Re Valve", "", -1, 0, 0, 1, kNoSort,
     "Valve Reynolds Number when using Cv"},
    {21, 21, "Cv Estimated", "Cv Est.", "", -1, 0, 10, 1, 0,
     "Estimated Valve Cv when Xt data is not available"},
};

// Numbers 1, 4, 9 and 11 have no row. Row 13 is hidden with archive mark 0: the base keeps it
// under its own name, while the twin turns it into an undefined entry. Rows 16 and 18 also have
// mark 0, so they are offered in the base and undefined in the twin. The default positions run
// from 1 to 10 and begin with the name in row 8; mass flow in row 2 is second, and the stagnation
// pressure drop in row 19 is third.
const CatalogueRow kHeatExchRows[] = {
    {2, 2, "Mass Flow Rate", "Mass Flow", "", 5, 0, 2, 1, 0,
     "Mass flow rate through the heat exchanger"},
    {3, 3, "Pressure Drop Static", "dP Static", "", 11, 0, 4, 1, 0,
     "Static pressure drop across the heat exchanger"},
    {5, 5, "Temperature Drop Stagnation", "dT Stag.", "", 26, 0, 0, 1, 0,
     "Drop in stagnation temperature across the heat exchanger"},
    {6, 6, "Temperature Outlet Static", "T Static Outlet", "", 7, 0, 7, 1, 0,
     "Static temperature at heat exchanger outlet"},
    {7, 7, "Heat Rate", "Heat Rate In", "", 25, 0, 8, 1, 0,
     "Heat rate into the fluid at the heat exchanger"},
    {8, 8, "Junction Name", "Name", "", -1, 0, 1, 0, kInput | kText,
     "Name of the heat exchanger junction"},
    {10, 10, "Temperature Outlet of Secondary Fluid", "T 2nd Outlet", "", 7, 0, 10, 1, 0,
     "Outlet fluid stagnation temperature of secondary fluid when using counter or cross flow models"},
    {12, 12, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, 0,
     "Cumulative mass flow through the heat exchanger up to current time"},
    {13, 13, "Heat Rate In Accumulated", "Heat Rate Acc.", "", 29, 0, 0, 0, kHidden,
     "Cumulative heat into the fluid at the heat exchanger up to current time"},
    {14, 14, "Temperature Inlet Static", "T Static Inlet", "", 7, 0, 6, 1, 0,
     "Static temperature at heat exchanger inlet"},
    {15, 15, "Temperature Inlet of Secondary Fluid", "T 2nd Inlet", "", 7, 0, 9, 1, 0,
     "Inlet fluid stagnation temperature of secondary fluid when using counter or cross flow models"},
    {16, 16, "Thermal Link Junction", "Thermal Link", "", -1, 0, 0, 0, kInput | kText | kNoSort,
     "Heat exchanger junction to which this heat exchanger is thermally linked"},
    {17, 17, "Log Mean Temperature Difference", "LMTD", "", 7, 0, 0, 1, 0,
     "Log Mean Temperature Difference between two sides of heat exchanger"},
    {18, 18, "Type of Heat Exchanger", "Type", "", -1, 0, 0, 0, kInput | kText | kNoSort,
     "Type of heat exchanger thermal model"},
    {19, 19, "Pressure Drop Stagnation", "dP Stag.", "", 11, 0, 3, 1, 0,
     "Stagnation pressure drop across the heat exchanger"},
    {20, 20, "Temperature Drop Static", "dT Static", "", 26, 0, 5, 1, 0,
     "Drop in static temperature across the heat exchanger"},
    {21, 21, "Temperature Outlet Stagnation", "T Stag. Outlet", "", 7, 0, 0, 1, 0,
     "Stagnation temperature at heat exchanger outlet"},
    {22, 22, "Temperature Inlet Stagnation", "T Stag. Inlet", "", 7, 0, 0, 1, 0,
     "Stagnation temperature at heat exchanger inlet"},
};

// Each of the 7 entries has a row, so none becomes undefined, neither here nor in the twin: rows 1
// and 2 are listed for it and the others have a non-zero archive mark. Row 5 has default position
// 5 although it is hidden, so a default position alone does not mean that an entry is offered.
const CatalogueRow kTankRows[] = {
    {1, 1, "Junction Name", "Name", "", -1, 0, 1, 0, kInput | kText,
     "Name of the tank junction"},
    {2, 2, "Tank Type", "Type", "", -1, 0, 2, 0, kInput | kText,
     "Type of tank"},
    {3, 3, "Pressure", "Pressure", "", 6, 0, 3, 1, 0,
     "Pressure of the gas in the tank"},
    {4, 4, "Temperature", "Temperature", "", 7, 0, 4, 1, 0,
     "Temperature of the gas in the tank"},
    {5, 5, "Mass of Gas in Tank", "Gas Mass", "", 28, 0, 5, 1, kHidden,
     "Mass of gas held in the tank"},
    {6, 6, "Net Mass Flow", "Net Mass Flow", "", 5, 0, 6, 1, 0,
     "Net mass flow rate into the tank"},
    {7, 7, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, 0,
     "Cumulative net mass flow into the tank up to current time"},
};

// No extended-time twin is built from this table, so its archive marks define no twin entries. The
// name in row 8 is the first default column, and rows 1..4 follow as columns 2..5. Rows 14..16 are
// text without kNoSort and so stay sortable, unlike the text in rows 1..3 and 7.
const CatalogueRow kOptPipeRows[] = {
    {1, 1, "Optimized Pipe Material", "Opt Material", "Opt=", -1, 11, 2, 0, kText | kNoSort,
     "Material of the optimized pipe"},
    {2, 2, "Optimized Pipe Size", "Opt Size", "Opt=", -1, 11, 3, 0, kText | kNoSort,
     "Nominal size of the optimized pipe"},
    {3, 3, "Optimized Pipe Type/Sch.", "Opt Type/Sch.", "Opt=", -1, 11, 4, 0, kText | kNoSort,
     "Type or schedule of the optimized pipe"},
    {4, 4, "Optimized Hyd. Diameter", "Opt. Hyd. Diameter", "Opt Dh=", 10, 11, 5, 1, 0,
     "Optimum pipe hydraulic diameter"},
    {5, 5, "Optimized Flow Area", "Opt. Flow Area", "Opt A=", 1, 11, 0, 1, 0,
     "Flow area of the optimized pipe"},
    {6, 6, "Optimized Pipe Cost/Value", "Opt. Cost/Value", "Cost=", 20, 11, 0, 1, 0,
     "Cost or value of the optimized pipe based on the optimization objective parameter"},
    {7, 7, "Pipe Linking", "Pipe Linking", "Link=", -1, 11, 0, 0, kText | kNoSort,
     "Pipe optimization linking information"},
    {8, 8, "Pipe Name", "Name", "", -1, 11, 1, 0, kInput | kText,
     "Name of pipe"},
    {9, 9, "Optimized Duct Width", "Opt. Duct Width", "Opt W=", 10, 11, 0, 1, 0,
     "Optimum duct width"},
    {10, 10, "Optimized Duct Height", "Opt. Duct Height", "Opt H=", 10, 11, 0, 1, 0,
     "Optimum duct height"},
    {11, 11, "Continuous Hyd. Diameter", "Cont. Hyd. Diameter", "Cont H=", 10, 11, 0, 1, 0,
     "Continuous optimum pipe hydraulic diameter"},
    {12, 12, "Continuous Duct Width", "Cont. Duct Width", "Cont W=", 10, 11, 0, 1, 0,
     "Continuous optimum duct width"},
    {13, 13, "Continuous Duct Height", "Cont. Duct Height", "Cont H=", 10, 11, 0, 1, 0,
     "Continuous optimum duct height"},
    {14, 14, "Discrete Diameters from Continuous", "Discr. Diam. from Cont.", "Num Discr Diam=", -1, 11, 0, 0, kText,
     "Number of discrete pipe size range set values that discrete optimum is above or below continuous optimum"},
    {15, 15, "Discrete Duct Widths from Continuous", "Discr. Width from Cont.", "Discr Duct W=", -1, 11, 0, 0, kText,
     "Number of discrete pipe size range set duct width values that discrete optimum is above or below continuous optimum"},
    {16, 16, "Discrete Duct Heights from Continuous", "Discr. Height from Cont.", "Discr Duct H=", -1, 11, 0, 0, kText,
     "Number of discrete pipe size range set duct height values that discrete optimum is above or below continuous optimum"},
};

// Index and id differ here: rows 3..10 have ids 10..17 and rows 11..14 have ids 20..23. Params[10]
// is the total cost with id 17, whereas id 10 is the material cost in row 3. Default positions
// repeat: 3 belongs to the material cost in group 10 and to all four quantities in group 11, so a
// position does not identify one row. Group -1 sets downtime apart from the other costs. No row
// needs kNoSort, because the whole table is built as not sortable.
const CatalogueRow kCostReportRows[] = {
    {1, 1, "Object Type", "Type", "", -1, 0, 1, 0, kText,
     "Type of object (e.g. Pipe, Valve, Pump, etc.)"},
    {2, 2, "Object Name", "Name", "", -1, 0, 2, 0, kText,
     "Name of the object"},
    {3, 10, "Material Costs", "Material", "", 20, 10, 3, 0, 0,
     "Cost defined as materials"},
    {4, 11, "Installation Costs", "Installation", "", 20, 10, 4, 0, 0,
     "Cost defined as installation"},
    {5, 12, "Subtotal of Non-Recurring Costs", "Non-Recur\r\nSub Total", "", 20, 10, 5, 0, 0,
     "Sub total of the DISPLAYED non-recurring costs (e.g. Material and Installation)."},
    {6, 13, "Maintenance Costs", "Maintenance", "", 20, 10, 6, 0, 0,
     "Cost defined as maintenance"},
    {7, 14, "Downtime Costs", "Downtime", "", 20, -1, 0, 0, 0,
     "Cost defined as downtime"},
    {8, 15, "Operation Costs", "Operation", "", 20, 10, 7, 0, 0,
     "Cost defined as operation"},
    {9, 16, "Subtotal of Recurring Costs", "Recurring\r\nSub Total", "", 20, 10, 8, 0, 0,
     "Sub total of the DISPLAYED recurring costs (e.g. Maintenance and Operation)."},
    {10, 17, "Total Cost for Object", "Total\r\nCost", "", 20, 10, 9, 0, 0,
     "Total DISPLAYED costs for the object"},
    {11, 20, "Total Flow Volume", "Flow\r\nVolume", "", 2, 11, 3, 0, 0,
     "Total flow volume of the pipes."},
    {12, 21, "Inner Surface Area", "Total Inner\r\nSurface Area", "", 1, 11, 3, 0, 0,
     "Total inner surface area of the pipes."},
    {13, 22, "Total Pipe Weight", "Pipe\r\nWeight", "", 28, 11, 3, 0, 0,
     "Total weight of the pipes."},
    {14, 23, "Total Pipe and Fluid Weight", "Pipe and\r\nFluid Weight", "", 28, 11, 3, 0, 0,
     "Total weight of the pipes and the fluid in the pipes."},
};

// Rows 2..7 hold inlet temperatures and 8..13 the outlet ones in the same order, so an outlet row
// is its inlet row plus 6: the inner wall is 3 at the inlet and 9 at the outlet. The inner
// surfaces of the insulation come last, 15..17 for the inlet and 18..20 for the outlet, where the
// step is 3. Default columns alternate between inlet and outlet, as rows 2, 8, 3, 9, 4 and 10 take
// positions 2..7. Insulation rows have no default position.
const CatalogueRow kPipeHeatTransferRows[] = {
    {1, 1, "Pipe Name", "Name", "", -1, 9, 1, 0, kInput | kText,
     "Name of pipe"},
    {2, 2, "Temperature Fluid Inlet", "T Fluid Inlet", "", 7, 3, 2, 0, 0,
     "Stagnation (total) temperature of fluid at pipe inlet"},
    {3, 3, "Temperature Inlet at Wall Inner Surface", "T Inlet Wall Inside", "", 7, 3, 4, 0, 0,
     "Temperature of pipe wall inner surface at pipe inlet"},
    {4, 4, "Temperature Inlet at Wall Outside Surface", "T Inlet Wall Outside", "", 7, 3, 6, 0, 0,
     "Temperature of pipe wall outer surface at pipe inlet"},
    {5, 5, "Temperature Inlet at Insulation #1 Outer Surface", "T Inlet Insulation #1 Outside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #1 outer surface at pipe inlet"},
    {6, 6, "Temperature Inlet at Insulation #2 Outer Surface", "T Inlet Insulation #2 Outside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #2 outer surface at pipe inlet"},
    {7, 7, "Temperature Inlet at Insulation #3 Outer Surface", "T Inlet Insulation #3 Outside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #3 outer surface at pipe inlet"},
    {8, 8, "Temperature Fluid Outlet", "T Fluid Outlet", "", 7, 3, 3, 0, 0,
     "Stagnation (total) temperature of fluid at pipe outlet"},
    {9, 9, "Temperature Outlet at Wall Inner Surface", "T Outlet Wall Inside", "", 7, 3, 5, 0, 0,
     "Temperature of pipe wall inner surface at pipe outlet"},
    {10, 10, "Temperature Outlet at Wall Outside Surface", "T Outlet Wall Outside", "", 7, 3, 7, 0, 0,
     "Temperature of pipe wall outer surface at pipe outlet"},
    {11, 11, "Temperature Outlet at Insulation #1 Outer Surface", "T Outlet Insulation #1 Outside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #1 outer surface at pipe outlet"},
    {12, 12, "Temperature Outlet at Insulation #2 Outer Surface", "T Outlet Insulation #2 Outside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #2 outer surface at pipe outlet"},
    {13, 13, "Temperature Outlet at Insulation #3 Outer Surface", "T Outlet Insulation #3 Outside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #3 outer surface at pipe outlet"},
    {14, 14, "Temperature Ambient", "T Ambient", "", 7, 3, 8, 0, 0,
     "Ambient temperature outside of pipe"},
    {15, 15, "Temperature Inlet at Insulation #1 Inner Surface", "T Inlet Insulation #1 Inside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #1 inner surface at pipe inlet"},
    {16, 16, "Temperature Inlet at Insulation #2 Inner Surface", "T Inlet Insulation #2 Inside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #2 inner surface at pipe inlet"},
    {17, 17, "Temperature Inlet at Insulation #3 Inner Surface", "T Inlet Insulation #3 Inside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #3 inner surface at pipe inlet"},
    {18, 18, "Temperature Outlet at Insulation #1 Inner Surface", "T Outlet Insulation #1 Inside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #1 inner surface at pipe outlet"},
    {19, 19, "Temperature Outlet at Insulation #2 Inner Surface", "T Outlet Insulation #2 Inside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #2 inner surface at pipe outlet"},
    {20, 20, "Temperature Outlet at Insulation #3 Inner Surface", "T Outlet Insulation #3 Inside", "", 7, 3, 0, 0, 0,
     "Temperature of insulation #3 inner surface at pipe outlet"},
};

// Every row is offered, and none has a default position, an archive mark, a group or a flag.
// Default positions therefore select no column from this catalogue. Row 1 has unit family 0 and so
// has units, while the plain numbers, such as the Mach number in row 2, have -1.
const CatalogueRow kPipeSectionRows[] = {
    {1, 1, "Length", "x", "", 0, 0, 0, 0, 0,
     "Length from beginning of pipe"},
    {2, 2, "Mach Number", "Mach #", "", -1, 0, 0, 0, 0,
     "Mach number at the end of the pipe section"},
    {3, 3, "Temperature Static", "T Static", "", 7, 0, 0, 0, 0,
     "Static temperature at the end of the pipe section"},
    {4, 4, "Temperature Stagnation", "T Stag.", "", 7, 0, 0, 0, 0,
     "Stagnation temperature at the end of the pipe section"},
    {5, 5, "Pressure Static", "P Static", "", 6, 0, 0, 0, 0,
     "Static pressure at the end of the pipe section"},
    {6, 6, "Pressure Stagnation", "P Stag.", "", 6, 0, 0, 0, 0,
     "Stagnation pressure at the end of the pipe section"},
    {7, 7, "Density Static", "Rho Static", "", 8, 0, 0, 0, 0,
     "Static density at the end of the pipe section"},
    {8, 8, "Density Stagnation", "Rho Stag.", "", 8, 0, 0, 0, 0,
     "Stagnation density at the end of the pipe section"},
    {9, 9, "Enthalpy Static", "H Static", "", 21, 0, 0, 0, 0,
     "Static enthalpy at the end of the pipe section"},
    {10, 10, "Enthalpy Stagnation", "H Stag.", "", 21, 0, 0, 0, 0,
     "Stagnation enthalpy at the end of the pipe section"},
    {11, 11, "Conductivity", "k", "", 15, 0, 0, 0, 0,
     "Thermal conductivity of fluid at the end of the pipe section"},
    {12, 12, "Viscosity", "Mu", "", 19, 0, 0, 0, 0,
     "Dynamic viscosity of fluid at the end of the pipe section"},
    {13, 13, "Specific Heat", "cp", "", 16, 0, 0, 0, 0,
     "Specific heat of fluid at the end of the pipe section"},
    {14, 14, "Velocity", "Velocity", "", 3, 0, 0, 0, 0,
     "Fluid velocity at the end of the pipe section"},
    {15, 15, "Sonic Velocity", "Vel. Sonic", "", 3, 0, 0, 0, 0,
     "Sonic velocity of fluid at the end of the pipe section"},
    {16, 16, "Reynolds Number", "Reynolds #", "", -1, 0, 0, 0, 0,
     "Reynolds number at the end of the pipe section"},
    {17, 17, "Volumetric Flow Rate", "Vol. Flow", "", 4, 0, 0, 0, 0,
     "Volumetric flow rate at the end of the pipe section"},
    {18, 18, "Mass Flow Rate", "Mass Flow", "", 5, 0, 0, 0, 0,
     "Mass flow rate at the end of the pipe section"},
    {19, 19, "Compressibility Factor", "Z", "", -1, 0, 0, 0, 0,
     "Compressibility factor (Z) of fluid at the end of the pipe section"},
    {20, 20, "Gamma", "Gamma", "", -1, 0, 0, 0, 0,
     "Specific heat ratio"},
    {21, 21, "Friction Factor", "f", "", -1, 0, 0, 0, 0,
     "Darcy friction factor at the end of the pipe section"},
    {22, 22, "Convection Coefficient Overall", "Overall  U", "", 17, 0, 0, 0, 0,
     "Average heat transfer convection coefficient between the fluid and the ambient temperature"},
    {23, 23, "Convection Coefficient Internal", "Int. Conv. Coef.", "", 17, 0, 0, 0, 0,
     "Heat transfer convection coefficient between the fluid and the inner pipe wall at the end of the pipe section"},
    {24, 24, "Wall Temperature", "Twall", "", 7, 0, 0, 0, 0,
     "Temperature of pipe inner wall at the end of the pipe section"},
    {25, 25, "Pressure Loss Gravity", "dP Gravity", "", 11, 0, 0, 0, 0,
     "Static pressure drop due to elevation change (gravity) at the end of the pipe section"},
    {26, 26, "Pressure Loss Static Acceleration", "dP Static Accel.", "", 11, 0, 0, 0, 0,
     "Static pressure drop due to flow acceleration at the end of the pipe section"},
    {27, 27, "Pressure Loss Static Component", "dP Static Component", "", 11, 0, 0, 0, 0,
     "Static pressure drop of components (additional losses) in the pipe"},
    {28, 28, "Pressure Loss Static Friction", "dP Static Friction", "", 11, 0, 0, 0, 0,
     "Static pressure drop due to pipe wall friction at the end of the pipe section"},
};
// What buildBase needs for one catalogue, written in place as a braced list by
// BuildOutputParameterCatalogue. It owns nothing: the pointer leads to a member of the model's
// files state and the span to a constant table, and both outlive the call.
struct BaseTable {
    OutputParamCatalogue* catalogue;
    // The highest parameter number. It is given apart from the rows because a table may end
    // earlier, as the compressor rows do at 36 with a size of 41. It must not be below the largest
    // row index.
    int16_t size;
    int16_t objType;
    // The order of the rows does not matter as long as no two share an index, since buildBase
    // sorts them into slots first.
    std::span<const CatalogueRow> rows;
    int16_t sortable;  // the table's CanBeSorted for its defined entries unless a row says otherwise
};

// Keeps a second copy of the four texts as they were built in. It copies what the live fields hold
// at that moment, so it must run after setRow, setUndefined or copyCarried. A later change to a
// live text leaves these copies as they are.
void makeEnglishCopies(COutputParam& p) {
    p.OutputCtrlNameENGLISH = p.OutputCtrlName;
    // Takes the bare header and not HeaderText(), so that no unit line is added to the copy.
    p.HeaderTextENGLISH = p.HeaderNoUnits();
    p.VRTextENGLISH = p.VRText;
    p.DescriptionTextENGLISH = p.Description;
}

// Fills a number that has no parameter, so a lookup by number still finds an entry with readable
// texts. ID and ObjType stay as they are. AppDefault, OutputGroup and ArchiveTransient are not
// written either, so the function relies on a freshly made entry in which they are still 0.
void setUndefined(COutputParam& p) {
    // Keeps the number out of the offered columns; with 0 a column titled "Undefined" could be
    // chosen.
    p.DisplayOrder = -1;
    p.OutputCtrlName = "Undefined";
    // The overload with an argument stores the bare header, while the one without builds the text
    // to show.
    p.HeaderText("Undefined");
    p.VRText = "Undefined=";
    p.Description = "Undefined";
    p.UsesUnits = 0;
    // Has to be -1, because 0 is a valid unit family.
    p.UnitType = -1;
    p.CanBeSorted = 0;
    // Set to true together with TextOnlyOutput, so an undefined entry does not read as a numeric
    // result.
    p.InputType = -1;
    p.TextOnlyOutput = -1;
}

// Translates one row into the fields of an entry. ObjType and Units are left to buildBase. Pipe
// row 105, with family -1 and flags 14, gives UsesUnits 0, UnitType -1, DisplayOrder 0, InputType
// -1, TextOnlyOutput -1 and CanBeSorted 0.
void setRow(COutputParam& p, const CatalogueRow& row, int16_t sortable) {
    // Replaces the index that buildBase stored first; for row 3 of the cost report the ID changes
    // from 3 to 10.
    p.ID = row.id;
    p.OutputCtrlName = row.name;
    p.HeaderText(row.header);
    p.VRText = row.vrText;
    p.Description = row.description;
    // Family 0 counts as having units, so the pipe length in row 102 gets -1, which is true.
    p.UsesUnits = row.family >= 0 ? -1 : 0;
    // Any negative family becomes -1, so UsesUnits 0 and UnitType -1 go together, as they do in
    // setUndefined.
    p.UnitType = row.family >= 0 ? row.family : -1;
    p.OutputGroup = row.group;
    p.AppDefault = row.appDefault;
    p.ArchiveTransient = row.archive;
    // An entry starts either offered or hidden. Numbers from 1 up, which mean a shown column, are
    // not given out here, so no column is shown right after the build.
    p.DisplayOrder = (row.flags & kHidden) ? -1 : 0;
    p.InputType = (row.flags & kInput) ? -1 : 0;
    p.TextOnlyOutput = (row.flags & kText) ? -1 : 0;
    // kNoSort wins over the table's value. With sortable 0 the result is 0 either way.
    p.CanBeSorted = (row.flags & kNoSort) ? 0 : sortable;
}

// Builds a catalogue from nothing. The old one is replaced as a whole, so display orders and units
// set in it are lost, and pointers or references to its entries must not be used afterwards. Then
// each number 1..size is visited once and is either filled from its row or marked undefined. For
// the valves, with size 21, numbers 2 and 5 find no row and end up undefined.
void buildBase(const BaseTable& t) {
    *t.catalogue = OutputParamCatalogue(t.size);
    // One slot more than size, so that an index can be used without subtracting 1. Slot 0 is not
    // read, and a null in a later slot marks a number without a row.
    std::vector<const CatalogueRow*> byIndex(static_cast<size_t>(t.size) + 1, nullptr);
    // Pointers are enough, because the constant table outlives the call. With the rows sorted into
    // slots, the loop below can tell defined from undefined numbers in a single pass.
    for (const CatalogueRow& row : t.rows) byIndex[row.index] = &row;
    for (int16_t i = 1; i <= t.size; ++i) {
        COutputParam& p = t.catalogue->Params[i];
        // Lasts where the number is undefined; otherwise setRow writes the row's own id over it.
        p.ID = i;
        p.ObjType = t.objType;
        // No unit is chosen yet. This also keeps HeaderText() free of a unit line while the twin
        // is made from this catalogue.
        p.Units = "None";
        // setUndefined does not write this field. The zero is what later tells buildTransient that
        // an undefined entry has nothing to carry over.
        p.ArchiveTransient = 0;
        if (byIndex[i]) setRow(p, *byIndex[i], t.sortable);
        else setUndefined(p);
        // Done last and for both kinds of entry, so that the copies match the final texts.
        makeEnglishCopies(p);
    }
}

// Takes over what describes the quantity and leaves out what the twin sets itself: ID, VRText,
// DisplayOrder, Units and ArchiveTransient. A new descriptive field of COutputParam has to be
// added here too, or the twins would keep its initial value.
void copyCarried(COutputParam& p, const COutputParam& base) {
    p.OutputCtrlName = base.OutputCtrlName;
    // The text returned becomes the twin's bare header. That works because the base has no unit
    // chosen during the build; with one chosen, its unit line would become a fixed part of the
    // twin's header.
    p.HeaderText(base.HeaderText());
    p.Description = base.Description;
    // Copied together with UnitType, so that the pair stays consistent. The unit text is not
    // copied, and the twin starts with "None".
    p.UsesUnits = base.UsesUnits;
    p.UnitType = base.UnitType;
    // Already combines kNoSort with the table's own value, so the twin needs neither of them.
    p.CanBeSorted = base.CanBeSorted;
    p.OutputGroup = base.OutputGroup;
    p.InputType = base.InputType;
    p.TextOnlyOutput = base.TextOnlyOutput;
    // Still a position in the base's column order, which need not be free of gaps in the twin.
    p.AppDefault = base.AppDefault;
}

// The extended-time twin of a base table carries what the results file keeps, plus the text columns
// the extended-time table shows although they are not kept (kept numbers).
void buildTransient(OutputParamCatalogue& twin, const OutputParamCatalogue& base, std::initializer_list<int16_t> kept,
                    const char* carriedVRText) {
    // The twin gets the size of the base, so a number means the same quantity in both: entry 114
    // is the pipe name in each.
    const int16_t size = base.size();
    // Replaces the old twin as a whole. The base has to be a different object, since it is read
    // after this assignment.
    twin = OutputParamCatalogue(size);
    for (int16_t i = 1; i <= size; ++i) {
        COutputParam& p = twin.Params[i];
        const COutputParam& b = base.Params[i];
        // The index serves as ID. That agrees with the base, because the tables that have twins
        // use equal indices and ids; the cost report, where they differ, has no twin.
        p.ID = i;
        // Every entry starts as offered but not shown. Hidden and undefined entries get their -1
        // further down.
        p.DisplayOrder = 0;
        // Entries that end up undefined keep this 0, because setUndefined leaves the field alone.
        // Carried ones get the base's position from copyCarried.
        p.AppDefault = 0;
        p.Units = "None";
        // One text for all carried entries, in place of the row's own such as "m'=". For undefined
        // entries setUndefined replaces it with "Undefined=".
        p.VRText = carriedVRText;
        // Stays 0 for the kept text columns and for undefined entries, so a non-zero mark in the
        // twin shows that the results file holds the quantity.
        p.ArchiveTransient = 0;
        // Tests for non-zero and not for positive, because the pipe length, for example, has mark
        // -1 and must be carried too. This comes before the search in the kept list, so listing an
        // archived number as well would change nothing.
        if (b.ArchiveTransient != 0) {
            copyCarried(p, b);
            // copyCarried does not touch DisplayOrder. Without this line hidden but archived
            // entries, such as pipe rows 143..145, would be offered as extended-time columns.
            if (b.DisplayOrder == -1) p.DisplayOrder = -1;
            // Carries the exact mark and not just the fact of storage, so the accumulated flow in
            // pipe row 138 keeps its 4.
            p.ArchiveTransient = b.ArchiveTransient;
        } else if (std::find(kept.begin(), kept.end(), i) != kept.end()) {
            // The pipe name in row 114 comes this way: it is offered, while its ArchiveTransient
            // stays 0. A hidden state would not be carried over here, but none of the listed
            // numbers is hidden in its base.
            copyCarried(p, b);
        } else {
            // Reached by numbers that are undefined in the base, and by defined rows with mark 0
            // that are not listed, such as the heat transfer model in pipe row 108.
            setUndefined(p);
        }
        // The twin's VRTextENGLISH therefore holds the common text, or "Undefined=", and not the
        // text of the base row.
        makeEnglishCopies(p);
    }
    // Leaving rows out can open holes in the carried default positions. Pipe row 108 has position
    // 24 and is not carried, so at this point the twin holds 23 and 25 but no 24. The call has to
    // come after the loop, when all positions are in place.
    OUTPUT::CompactAppDefaults(size, twin);
}

}  // namespace

namespace OUTPUT {

// Rebuilds all output catalogues of one model from the constant tables. A base is built before its
// twin, because buildTransient reads the finished base. Pipe sections, optimized pipes, the cost
// report and pipe heat transfer have no twin. Calling it again starts over: no column is shown and
// no unit is chosen in these catalogues afterwards, so display choices have to be applied after
// this call and not before.
void BuildOutputParameterCatalogue(const Model& model) {
    namespace O = OutputObjType;
    // The model is const but gives access to its files state through a non-const reference, and it
    // is this state that the function changes.
    FilesModelModuleState& files = model.Files();
    // The braces follow the member order of BaseTable: target, size, object type, rows, sortable.
    // The closing -1 makes rows sortable unless they have kNoSort.
    buildBase({&files.PipeOutputParams, 152, O::Pipe, kPipeRows, -1});
    // As for the pipes, the size equals the highest row index. A row added after the last one
    // therefore needs a larger size here as well.
    buildBase({&files.JctOutputParams, 63, O::Junction, kJctRows, -1});
    buildBase({&files.PipeSectionOutputParams, 28, O::PipeSection, kPipeSectionRows, -1});
    // Reads PipeOutputParams as built above. The pipe name, number 114, is listed because its
    // archive mark is 0 and it would otherwise be undefined in the extended-time table.
    buildTransient(files.PipeTransientOutputParams, files.PipeOutputParams, {114}, "N/A");
    buildBase({&files.OptPipeOutputParams, 16, O::OptimizedPipe, kOptPipeRows, -1});
    // Junctions get an empty VRText, while the other twins get "N/A".
    buildTransient(files.JctTransientOutputParams, files.JctOutputParams, {40}, "");
    buildBase({&files.CompressorOutputParams, 41, O::Compressor, kCompressorRows, -1});
    buildTransient(files.CompressorTransientOutputParams, files.CompressorOutputParams, {15}, "N/A");
    buildBase({&files.ValveOutputParams, 21, O::Valve, kValveRows, -1});
    // Lists the name, the valve type and the valve state. The list is only searched, so its order
    // has no effect on the column order.
    buildTransient(files.ValveTransientOutputParams, files.ValveOutputParams, {12, 1, 11}, "N/A");
    buildBase({&files.HeatExchOutputParams, 22, O::HeatExchanger, kHeatExchRows, -1});
    // Only the name is listed. The thermal link in row 16 and the type in row 18 therefore have no
    // extended-time column.
    buildTransient(files.HeatExchTransientOutputParams, files.HeatExchOutputParams, {8}, "N/A");
    buildBase({&files.TankOutputParams, 7, O::Tank, kTankRows, -1});
    buildTransient(files.TankTransientOutputParams, files.TankOutputParams, {1, 2}, "N/A");
    // The closing 0 makes every column of the cost report unsortable, whatever flags its rows
    // have.
    buildBase({&files.CostReportOutputParams, 14, O::CostReport, kCostReportRows, 0});
    buildBase({&files.PipeHeatTransferOutputParams, 20, O::PipeHeatTransfer, kPipeHeatTransferRows, -1});
}

// Searches by ID, because in the cost report an ID is not an index: id 10 is found in row 3, id 17
// in row 10 and id 20 in row 11. An id without a row, such as 3, gives 0. Callers have to test for
// that before they use the result as an index, since element 0 holds no parameter. The catalogue
// must have been built, as the IDs are set there.
int16_t FindCostReportRow(const Model& model, int16_t id) {
    const OutputParamCatalogue& costReport = model.Files().CostReportOutputParams;
    // The ids in the table are unique, so the first match is also the only one.
    for (int16_t row = 1; row <= costReport.size(); ++row)
        if (costReport.Params[row].ID == id) return row;
    // Rows are counted from 1, so 0 cannot be mistaken for a row.
    return 0;
}

}  // namespace OUTPUT
