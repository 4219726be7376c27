/*
 * Pins the whole output parameter catalogue to literal tables, so that a changed number, text,
 * unit family or default position makes a test fail. The arrays of expected rows feed
 * baseTables(), which pairs each of them with the live table, its size and its reserved numbers,
 * while twins() pairs the extended-time tables with the base tables they come from. The fixture
 * rebuilds the catalogue before each test, and the tests then walk the live tables by number and
 * compare entry by entry. The live tables are reached through model handles and are shared state,
 * so a change made in one test lasts until the next build. A deliberate change to the catalogue
 * has to be repeated here, often in several places: the row, the reserved set, the default column
 * list and the twin's sets.
 */
#include "files/OutputParamCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "files/OutputParameters.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace {

// One defined entry as the catalogue documents it: family -1 for none; flags h never offered,
// i input data, t text value, n not sortable.
struct Expected {
    // Subscript into Params, counted from 1. It equals the id in all tables but the cost report,
    // where row 3 carries id 10 and row 11 carries id 20.
    int16_t index;
    int16_t id;
    // Compared as exact text. An empty name is not the same as an undefined entry: pipe rows 143
    // to 145 expect "", while a reserved number expects "Undefined".
    const char* name;
    const char* header;
    const char* vr;
    // Unit family. Zero is a real family, used by lengths and elevations, so "has units" must be
    // tested as family >= 0 and not as family > 0.
    int16_t family;
    int32_t group;
    // Position among the columns shown by default, counted from 1; 0 means the entry is not a
    // default column. Within a table the positions must run without gap or repeat, except in the
    // cost report, where five rows share position 3.
    int16_t appDefault;
    // Decides whether the entry lives on in the extended-time table: any non-zero value (-1, 1, 3
    // and 4 occur) is carried over unchanged, while 0 drops the entry unless the twin lists it as
    // a kept text column.
    int32_t archive;
    // Letters are searched for singly, so their order and the spaces between them do not matter.
    // An empty string means offered, calculated, numeric and as sortable as its table allows.
    const char* flags;
};

// Numbers missing from this list, such as 16 or 26 to 31, must appear in the reserved set of the
// pipe case in baseTables(). Rows 140 to 145 are defined but never offered: they have the header
// "Undefined", yet they keep their own id, group and, for 140 to 142, a unit family, so they must
// not be moved to the reserved set. The trailing blanks in the headers of rows 50 to 55 are part
// of the expected text.
const Expected kPipe[] = {
    {1, 1, "Vol. Flow Rate Inlet", "Vol. Flow In", "Vol. In=", 4, 2, 0, 1, ""},
    {2, 2, "Vol. Flow Rate Outlet", "Vol. Flow Out", "Vol. Out=", 4, 2, 0, 1, ""},
    {3, 3, "Vol. Flow Rate Average", "Vol. Flow Avg", "Vol. Avg=", 4, 2, 0, 1, ""},
    {4, 4, "Mass Flow Rate", "Mass Flow", "m'=", 5, 2, 2, 1, ""},
    {5, 5, "Velocity Inlet", "Vel. In", "V In=", 3, 2, 3, 1, ""},
    {6, 6, "Velocity Outlet", "Vel. Out", "V Out=", 3, 2, 4, 1, ""},
    {7, 7, "Velocity Average", "Vel. Avg", "V Avg=", 3, 2, 0, 1, ""},
    {8, 8, "Pressure Static Inlet", "P Static In", "P In=", 6, 1, 10, 1, ""},
    {9, 9, "Pressure Static Outlet", "P Static Out", "P Out=", 6, 1, 11, 1, ""},
    {10, 10, "Pressure Static Average", "P Static Avg", "P Avg=", 6, 1, 0, 1, ""},
    {11, 11, "Pressure Stagnation Inlet", "P Stag. In", "Po In=", 6, 1, 8, 1, ""},
    {12, 12, "Pressure Stagnation Outlet", "P Stag. Out", "Po Out=", 6, 1, 9, 1, ""},
    {13, 13, "Pressure Stagnation Average", "P Stag. Avg", "Po Avg=", 6, 1, 0, 1, ""},
    {14, 14, "Pressure Static Maximum", "P Static Max", "P Max=", 6, 1, 0, 1, ""},
    {15, 15, "Pressure Static Minimum", "P Static Min", "P Min=", 6, 1, 0, 1, ""},
    {17, 17, "Pressure Loss Static Total", "dP Static Total", "dPtot=", 11, 1, 0, 1, ""},
    {18, 18, "Pressure Loss Static Friction Wall", "dP Static Friction Wall", "dPfctw=", 11, 1, 0, 1, ""},
    {19, 19, "Pressure Loss Static Friction Component", "dP Static Component", "dPcom=", 11, 1, 0, 1, ""},
    {20, 20, "Pressure Loss Static Acceleration", "dP Static Accel.", "dPacc=", 11, 1, 0, 1, ""},
    {21, 21, "Pressure Loss Gravity", "dP Gravity", "dPgrv=", 11, 1, 0, 1, ""},
    {22, 22, "Pressure Loss Stag. Total", "dP Stag. Total", "dPo=", 11, 1, 7, 1, ""},
    {23, 23, "Pressure Gradient Stag. Total", "dP/dx", "dP/dx=", 13, 1, 0, 1, ""},
    {24, 24, "Pressure Gradient Friction Wall", "dPfw/dx", "dPfw/dx=", 13, 1, 0, 1, ""},
    {25, 25, "Pressure Gradient Gravity", "dPg/dx", "dPg/dx=", 13, 1, 0, 1, ""},
    {32, 32, "Temperature Static Inlet", "T Static In", "T In=", 7, 3, 15, 1, ""},
    {33, 33, "Temperature Static Outlet", "T Static Out", "T Out=", 7, 3, 16, 1, ""},
    {34, 34, "Temperature Static Average", "T Static Avg", "T Avg=", 7, 3, 0, 1, ""},
    {35, 35, "Temperature Stagnation Inlet", "T Stag. Inlet", "Tin=", 7, 3, 13, 1, ""},
    {36, 36, "Temperature Stagnation Outlet", "T Stag. Outlet", "Tout=", 7, 3, 14, 1, ""},
    {37, 37, "Temperature Stagnation Average", "T Stag. Avg", "To Avg=", 7, 3, 0, 1, ""},
    {38, 38, "Temperature Loss Stagnation", "dT Stag.", "dTo=", 26, 3, 12, 1, ""},
    {39, 39, "Enthalpy Static Inlet", "H Static In", "H In=", 21, 4, 20, 1, ""},
    {40, 40, "Enthalpy Static Outlet", "H Static Out", "H Out=", 21, 4, 21, 1, ""},
    {41, 41, "Enthalpy Static Average", "H Static Avg", "H Avg=", 21, 4, 0, 1, ""},
    {42, 42, "Enthalpy Stagnation Inlet", "H Stag. In", "Ho In=", 21, 4, 18, 1, ""},
    {43, 43, "Enthalpy Stagnation Outlet", "H Stag. Out", "Ho Out=", 21, 4, 19, 1, ""},
    {44, 44, "Enthalpy Stagnation Average", "H Stag. Avg", "Ho Avg=", 21, 4, 0, 1, ""},
    {45, 45, "Enthalpy Loss Stagnation", "dH Stag.", "dHo=", 21, 4, 17, 1, ""},
    {50, 50, "Density Static Inlet", "Rho Static In ", "Rho In=", 8, 5, 0, 1, ""},
    {51, 51, "Density Static Outlet", "Rho Static Out ", "Rho Out=", 8, 5, 0, 1, ""},
    {52, 52, "Density Static Average", "Rho Static Avg ", "Rho Avg=", 8, 5, 0, 1, ""},
    {53, 53, "Density Stagnation Inlet", "Rho Stag. In ", "Rho_o In=", 8, 5, 22, 1, ""},
    {54, 54, "Density Stagnation Outlet", "Rho Stag. Out ", "Rho_o Out=", 8, 5, 23, 1, ""},
    {55, 55, "Density Stagnation Average", "Rho Stag. Avg ", "Rho_o Avg=", 8, 5, 0, 1, ""},
    {56, 56, "Concentration Mass Fraction", "Conc. Mass Fraction", "Conc. Mass", 22, 8, 0, 1, ""},
    {57, 57, "Concentration Mole Fraction", "Conc. Mole Fraction", "Conc. Mole", 22, 8, 0, 1, ""},
    {59, 59, "Viscosity Inlet", "Mu In", "Mu In=", 19, 7, 0, 1, ""},
    {60, 60, "Viscosity Outlet", "Mu Out", "Mu Out=", 19, 7, 0, 1, ""},
    {61, 61, "Viscosity Average", "Mu Avg", "Mu Avg=", 19, 7, 0, 1, ""},
    {62, 62, "Conductivity Inlet", "k In", "k In=", 15, 7, 0, 1, ""},
    {63, 63, "Conductivity Outlet", "k Out", "k Out=", 15, 7, 0, 1, ""},
    {64, 64, "Conductivity Average", "k Average", "k Avg=", 15, 7, 0, 1, ""},
    {65, 65, "Specific Heat Inlet", "cp In", "cp In=", 16, 7, 0, 1, ""},
    {66, 66, "Specific Heat Outlet", "cp Out", "cp Out=", 16, 7, 0, 1, ""},
    {67, 67, "Specific Heat Average", "cp Average", "cp Avg=", 16, 7, 0, 1, ""},
    {69, 69, "Heat Rate", "Heat Rate", "q=", 25, 10, 26, 1, ""},
    {70, 70, "Heat Flux", "Heat Flux", "q'=", 14, 10, 25, 1, ""},
    {71, 71, "Wall Temperature Inlet", "Twall In", "Tw In=", 7, 3, 0, 1, ""},
    {72, 72, "Wall Temperature Outlet", "Twall Out", "Tw Out=", 7, 3, 0, 1, ""},
    {73, 73, "Wall Temperature Average", "Twall Avg", "Tw Avg=", 7, 3, 0, 1, ""},
    {75, 75, "Velocity Sonic Inlet", "Vel. Sonic In", "a In=", 3, 12, 0, 1, ""},
    {76, 76, "Velocity Sonic Outlet", "Vel. Sonic Out", "a Out=", 3, 12, 0, 1, ""},
    {77, 77, "Velocity Sonic Average", "Vel. Sonic Avg", "a Avg=", 3, 12, 0, 1, ""},
    {78, 78, "Flow Energy Inlet", "Energy In", "E In=", 25, 12, 0, 1, ""},
    {79, 79, "Flow Energy Outlet", "Energy Out", "E Out=", 25, 12, 0, 1, ""},
    {80, 80, "Convection Coef. Internal", "Int. Conv. Coef.", "h Int.=", 17, 10, 0, 1, ""},
    {81, 81, "Convection Coef. Overall", "Overall Conv. Coef.", "U=", 17, 10, 0, 1, ""},
    {83, 83, "Mach Number Inlet", "Mach # In", "M# In=", -1, 12, 5, 1, ""},
    {84, 84, "Mach Number Outlet", "Mach # Out", "M# Out=", -1, 12, 6, 1, ""},
    {85, 85, "Mach Number Average", "Mach # Avg", "M# Avg=", -1, 12, 0, 1, ""},
    {86, 86, "Friction Factor", "f", "f=", -1, 12, 0, 1, ""},
    {87, 87, "Reynolds Number Inlet", "Reynolds # In", "Re# In=", -1, 12, 0, 1, ""},
    {88, 88, "Reynolds Number Outlet", "Reynolds # Out", "Re# Out=", -1, 12, 0, 1, ""},
    {89, 89, "Reynolds Number Average", "Reynolds # Avg.", "Re=", -1, 12, 0, 1, ""},
    {93, 93, "Compressibility Factor Inlet", "Z In", "Z In=", -1, 12, 0, 1, ""},
    {94, 94, "Compressibility Factor Outlet", "Z Out", "Z Out=", -1, 12, 0, 1, ""},
    {95, 95, "Compressibility Factor Average", "Z Avg", "Z Avg=", -1, 12, 0, 1, ""},
    {96, 96, "Gamma Inlet", "Gamma In", "Gam In=", -1, 12, 0, 1, ""},
    {97, 97, "Gamma Outlet", "Gamma Out", "Gam Out=", -1, 12, 0, 1, ""},
    {98, 98, "Gamma Average", "Gamma Avg", "Gam Avg=", -1, 12, 0, 1, ""},
    {99, 99, "Loss Factor Friction (fL/D)", "fL/D", "Kf=", -1, 9, 0, 1, ""},
    {100, 100, "Loss Factor Components (K)", "K", "Kc=", -1, 9, 0, 1, ""},
    {101, 101, "Loss Factor Total (fL/D + K)", "fL/D + K", "Kt=", -1, 9, 0, 0, ""},
    {102, 102, "Length", "Length", "L=", 0, 9, 0, -1, "i"},
    {103, 103, "Hydraulic Diameter", "Hyd. Diameter", "Dh=", 10, 9, 0, -1, "i"},
    {104, 104, "Flow Area", "Flow Area", "A=", 1, 9, 0, -1, "i"},
    {105, 105, "Roughness Parameter", "Roughness", "eps=", -1, 9, 0, 0, "i t n"},
    {107, 107, "Temperature Ambient", "T Ambient", "T Amb=", 7, 3, 0, 1, "i"},
    {108, 108, "Heat Transfer Model", "Heat Transfer\r\nModel", "HT Model=", -1, 9, 24, 0, "i t n"},
    {109, 109, "Fluid Name", "Fluid", "Fluid=", -1, 8, 0, 0, "i t n"},
    {110, 110, "Connecting Junctions", "Junctions (Up, Down)", "Jct=", -1, 9, 0, 0, "i t n"},
    {111, 111, "Pipe Material", "Pipe Material", "", -1, 9, 0, 0, "i t n"},
    {112, 112, "Pipe Nominal Size", "Pipe Nominal\r\nSize", "", -1, 9, 0, 0, "i t n"},
    {113, 113, "Pipe Type/Schedule", "Pipe Type-\r\nSchedule", "", -1, 9, 0, 0, "i t n"},
    {114, 114, "Pipe Name", "Name", "", -1, 9, 1, 0, "i t"},
    {115, 115, "Pipe Status", "Status", "Status=", -1, 9, 0, 0, "i t n"},
    {121, 121, "Optimized Pipe Cost/Value Total", "Opt. Cost/Value", "Cost=", 20, 11, 0, 1, ""},
    {123, 123, "Temperature Saturation Inlet", "T Sat. In", "T Sat In=", 7, 3, 0, 1, ""},
    {124, 124, "Temperature Saturation Outlet", "T Sat. Out", "T Sat Out=", 7, 3, 0, 1, ""},
    {125, 125, "Temperature Superheat Inlet", "T Superheat In", "SupHeat In=", 26, 3, 0, 1, ""},
    {126, 126, "Temperature Superheat Outlet", "T Superheat Out", "SupHeat Out=", 26, 3, 0, 1, ""},
    {128, 128, "Residence Time", "Res. Time", "R Time=", 24, 12, 0, 1, ""},
    {129, 129, "Equivalent Length", "Equiv. Length", "Eq. Len.=", 0, 12, 0, 1, ""},
    {130, 130, "Elevation Inlet", "Elevation Inlet", "El_in=", 0, 9, 0, -1, "i"},
    {131, 131, "Elevation Outlet", "Elevation Outlet", "El_out=", 0, 9, 0, -1, "i"},
    {132, 132, "Design Factor", "Design Factor", "Dsgn Fct=", -1, 12, 0, -1, "i"},
    {133, 133, "Design Factor Additional Losses", "Dsgn Fct Add Loss", "Dsgn Fct Loss=", -1, 12, 0, -1, "i"},
    {134, 134, "Design Factor Heat Transfer", "Dsgn Fct Heat Xfer", "Dsgn Fct HT=", -1, 12, 0, -1, "i"},
    {135, 135, "Specific Volume Inlet", "Spec. Vol. In", "s.v. In=", 34, 5, 0, 0, ""},
    {136, 136, "Specific Volume Outlet", "Spec. Vol. Out", "s.v. Out=", 34, 5, 0, 0, ""},
    {137, 137, "Specific Volume Average", "Spec. Vol. Avg", "s.v. Avg=", 34, 5, 0, 0, ""},
    {138, 138, "Volumetric Flow Rate Accumulated", "Vol. Flow Rate Acc.", "QAcc=", 2, 2, 0, 4, ""},
    {139, 139, "Mass Flow Rate Accumulated", "Mass Flow Rate Acc.", "m'Acc=", 28, 2, 0, 4, ""},
    {140, 140, "EGL Average", "Undefined", "Undefined=", 0, 1, 0, 0, "h"},
    {141, 141, "HGL Average", "Undefined", "Undefined=", 0, 1, 0, 0, "h"},
    {142, 142, "Pressure Drop Friction Total", "Undefined", "Undefined=", 11, 1, 0, 0, "h"},
    {143, 143, "", "Undefined", "Undefined=", -1, 12, 0, 1, "h t"},
    {144, 144, "", "Undefined", "Undefined=", -1, 12, 0, 1, "h t"},
    {145, 145, "", "Undefined", "Undefined=", -1, 12, 0, 1, "h t"},
    {152, 152, "Temperature Loss Static", "dT Static", "dT=", 26, 3, 0, 1, ""},
};

// Rows 59 to 63 have no name and are never offered, but their archive value is not 0, so they must
// still reach the extended-time table. Row 63 differs from its neighbours in holding -1 there
// instead of 1. Row 35 is the one entry in all these arrays with the archive value 3.
const Expected kJct[] = {
    {1, 1, "Pressure Static Inlet", "P Static In", "P In=", 6, 1, 6, 1, ""},
    {2, 2, "Pressure Static Outlet", "P Static Out", "P Out=", 6, 1, 7, 1, ""},
    {3, 3, "Pressure Stagnation Inlet", "P Stag. In", "Po In=", 6, 1, 4, 1, ""},
    {4, 4, "Pressure Stagnation Outlet", "P Stag. Out", "Po Out=", 6, 1, 5, 1, ""},
    {5, 5, "Pressure Loss Static Total", "dP Static Total", "dP=", 11, 1, 0, 1, ""},
    {6, 6, "Pressure Loss Stagnation Total", "dP Stag. Total", "dPo=", 11, 1, 3, 1, ""},
    {12, 12, "Temperature Static Inlet", "T Static In", "T In=", 7, 3, 11, 1, ""},
    {13, 13, "Temperature Static Outlet", "T Static Out", "T Out=", 7, 3, 12, 1, ""},
    {14, 14, "Temperature Stagnation Inlet", "T Stag. Inlet", "To In=", 7, 3, 9, 1, ""},
    {15, 15, "Temperature Stagnation Outlet", "T Stag. Outlet", "To Out=", 7, 3, 10, 1, ""},
    {16, 16, "Temperature Loss Stagnation", "dT Stag.", "dTo=", 26, 3, 8, 1, ""},
    {17, 17, "Enthalpy Static Inlet", "H Static In", "H In=", 21, 4, 16, 1, ""},
    {18, 18, "Enthalpy Static Outlet", "H Static Out", "H Out=", 21, 4, 17, 1, ""},
    {19, 19, "Enthalpy Stagnation Inlet", "H Stag. In", "Ho In=", 21, 4, 14, 1, ""},
    {20, 20, "Enthalpy Stagnation Outlet", "H Stag. Out", "Ho Out=", 21, 4, 15, 1, ""},
    {21, 21, "Enthalpy Loss Stagnation", "dH Stag.", "dHo=", 21, 4, 13, 1, ""},
    {27, 27, "Mass Flow Rate Net At Junction", "Mass Flow Rate Jct Net", "m'net=", 5, 2, 0, 1, ""},
    {29, 29, "Mass Flow Rate Through Junction", "Mass Flow Rate Thru Jct", "m'thru=", 5, 2, 2, 1, ""},
    {31, 31, "Concentration Mass Fraction", "Conc. Mass Fraction", "Conc. Mass", 22, 8, 0, 1, ""},
    {32, 32, "Concentration Mole Fraction", "Conc. Mole Fraction", "Conc. Mole", 22, 8, 0, 1, ""},
    {34, 34, "Sonic Flow Area", "Sonic Area", "A sonic=", 1, 12, 18, 1, ""},
    {35, 35, "Heat Rate Net Into System", "Heat Rate Net Into System", "Heat in net=", 25, 10, 0, 3, ""},
    {36, 36, "Elevation Inlet", "Elevation Inlet", "El_in=", 0, 9, 0, 1, "i"},
    {37, 37, "Junction Type", "Junction Type", "", -1, 9, 0, 0, "i t n"},
    {38, 38, "Loss Factor (K)", "Loss Factor (K)", "K=", -1, 9, 0, 1, "n"},
    {39, 39, "Connecting Pipes", "Pipes", "Pipes=", -1, 9, 0, 0, "i t n"},
    {40, 40, "Junction Name", "Name", "", -1, 9, 1, 0, "i t"},
    {41, 41, "Junction Status", "Status", "", -1, 9, 0, 1, "i t n"},
    {43, 43, "Optimized Jct Cost/Value Total", "Opt. Cost/Value", "Cost=", 20, 11, 0, 1, ""},
    {45, 45, "Pressure Static Restriction", "P Static Rest.", "Prest=", 6, 1, 0, 1, ""},
    {46, 46, "Temperature Static Restriction", "T Static Rest.", "Trest=", 7, 3, 0, 1, ""},
    {47, 47, "Enthalpy Static Restriction", "H Static Rest.", "Hrest=", 21, 4, 0, 1, ""},
    {48, 48, "Density Static Restriction", "Rho Static Rest.", "RHOrest=", 8, 5, 0, 1, ""},
    {49, 49, "Velocity At Restriction", "Velocity Restriction", "Vrest=", 3, 2, 0, 1, ""},
    {50, 50, "Mach Number At Restriction", "Mach Number Restriction", "Mrest=", -1, 12, 0, 1, ""},
    {51, 51, "Elevation Outlet", "Elevation Outlet", "El_out=", 0, 9, 0, 1, "i"},
    {52, 52, "Pressure Loss Friction", "dP Static Friction", "dPfct=", 11, 1, 0, 1, ""},
    {54, 54, "Design Factor", "Design Factor", "Dsgn Fct=", -1, 12, 0, -1, "i"},
    {55, 55, "Mass Flow Net At Junction Accumulated", "Mass Flow Jct Net Acc.", "m'in Acc=", 28, 2, 0, 4, ""},
    {56, 56, "Vol. Flow Net At Junction Accumulated", "Vol. Flow Into System Acc.", "Qin Acc=", 2, 2, 0, 4, ""},
    {57, 57, "Mass Flow Thru Junction Accumulated", "Mass Flow Thru Junction Acc.", "Mthru Acc=", 28, 2, 0, 4, ""},
    {58, 58, "Vol. Flow Thru Junction Accumulated", "Vol. Flow Thru Junction Acc.", "Qthru Acc=", 2, 2, 0, 4, ""},
    {59, 59, "", "Undefined", "Undefined=", -1, 12, 0, 1, "h t"},
    {60, 60, "", "Undefined", "Undefined=", -1, 12, 0, 1, "h t"},
    {61, 61, "", "Undefined", "Undefined=", -1, 12, 0, 1, "h t"},
    {62, 62, "", "Undefined", "Undefined=", -1, 12, 0, 1, "h t"},
    {63, 63, "", "Undefined", "Undefined=", -1, 12, 0, -1, "h t"},
};

// The last defined number is 36, but the table is 41 long: 37 to 41 are reserved at the end, as 10
// to 14 are in the middle. The default positions 1 to 13 do not follow the numbering; for instance
// row 32 takes position 4, between row 1 at 3 and row 3 at 5.
const Expected kCompressor[] = {
    {1, 1, "Volumetric Flow Rate", "Vol. Flow", "", 4, 0, 3, 1, ""},
    {2, 2, "Compressor/Fan Mass Flow Rate", "Mass Flow", "", 5, 0, 2, 1, ""},
    {3, 3, "Pressure Rise Static", "dP Static", "", 11, 0, 5, 1, ""},
    {4, 4, "Head Rise Static", "dH Static", "", 0, 0, 6, 1, ""},
    {5, 5, "Overall Compressor/Fan Efficiency", "Overall Efficiency", "", 22, 0, 7, 1, ""},
    {6, 6, "Compressor/Fan Speed", "Speed", "", 22, 0, 8, 1, ""},
    {7, 7, "Overall Power", "Overall Power", "", 9, 0, 9, 1, ""},
    {8, 8, "Best Efficiency Point - Vol. Flow - (BEP)", "BEP Q", "", 4, 0, 11, 1, ""},
    {9, 9, "Percent of BEP", "% of BEP", "", 22, 0, 13, 1, ""},
    {15, 15, "Junction Name", "Name", "", -1, 0, 1, 0, "i t"},
    {16, 16, "Ideal Power", "Ideal Power", "", 9, 0, 0, 1, ""},
    {17, 17, "Shaft Power", "Shaft Power", "", 9, 0, 0, 1, ""},
    {18, 18, "Motor Input Power", "Motor Input Power", "", 9, 0, 0, 1, ""},
    {19, 19, "Compressor Efficiency", "Compressor Efficiency", "", 22, 0, 0, 1, ""},
    {20, 20, "Motor Efficiency", "Motor Efficiency", "", 22, 0, 0, 1, ""},
    {21, 21, "VFD Efficiency", "VFD Efficiency", "", 22, 0, 0, 1, ""},
    {22, 22, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", "", 2, 0, 0, 4, ""},
    {23, 23, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, ""},
    {24, 24, "Overall Power Accumulated", "Overall Power Acc.", "", 29, 0, 0, 4, ""},
    {25, 25, "Ideal Power Accumulated", "Ideal Power Acc.", "", 29, 0, 0, 4, ""},
    {26, 26, "Shaft Power Accumulated", "Shaft Power Acc.", "", 29, 0, 0, 4, ""},
    {27, 27, "Motor Input Power Accumulated", "Motor Input Power Acc.", "", 29, 0, 0, 4, ""},
    {28, 28, "NPSH Margin", "NPSH Margin", "", 0, 0, 0, 1, "h"},
    {29, 29, "Number of Compressor/Fans", "Number of Compressor/Fans", "", -1, 0, 0, 0, "i t n"},
    {30, 30, "Impeller Information", "Impeller Info", "", -1, 0, 0, 0, "i t n"},
    {31, 31, "Compressor/Fan Model", "Model", "", -1, 0, 0, 0, "i t n"},
    {32, 32, "Pressure Rise Stagnation", "dP Stag.", "", 11, 0, 4, 1, ""},
    {33, 33, "Compression Ratio", "Comp. Ratio", "", 22, 0, 10, 1, ""},
    {34, 34, "Best Efficiency Point - Mass Flow - (BEP)", "BEP Mass", "", 5, 0, 12, 1, ""},
    {35, 35, "Polytropic constant", "Poly Constant", "", -1, 0, 0, 1, ""},
    {36, 36, "Energy Cost", "Energy Cost", "", 20, 0, 0, 1, "h"},
};

// Rows 1, 11 and 12 have archive 0 and still appear in the extended-time table, because the valve
// twin lists them as kept. Row 15 is the opposite mix: never offered, yet archived with 4. Rows 18
// to 20 are numeric but carry the flag n, so being unsortable does not imply being text.
const Expected kValve[] = {
    {1, 1, "Valve Type", "Valve Type", "", -1, 0, 2, 0, "t n"},
    {3, 3, "Mass Flow Rate", "Mass Flow", "", 5, 0, 3, 1, ""},
    {4, 4, "Pressure Drop Stagnation", "dP Stag", "", 11, 0, 4, 1, ""},
    {6, 6, "Pressure Static Inlet", "P Static Inlet", "", 6, 0, 6, 1, ""},
    {7, 7, "Cv", "Cv", "", -1, 0, 9, 1, ""},
    {8, 8, "K", "K", "", -1, 0, 7, 1, ""},
    {9, 9, "Open Percentage", "Open Percentage", "", 22, 0, 0, 1, ""},
    {10, 10, "Flow Area", "Flow Area", "", 1, 0, 0, 1, ""},
    {11, 11, "Valve State", "Valve State", "", -1, 0, 8, 0, "t n"},
    {12, 12, "Junction Name", "Name", "", -1, 0, 1, 0, "i t"},
    {13, 13, "Equivalent Orifice Area", "Eq. Orifice Area", "", 1, 0, 0, 1, ""},
    {14, 14, "Equivalent Orifice Diameter", "Eq. Orifice Diameter", "", 10, 0, 0, 1, ""},
    {15, 15, "Volumetric Flow Rate Accumulated", "Vol. Flow Acc.", "", 2, 0, 0, 4, "h"},
    {16, 16, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, ""},
    {17, 17, "Pressure Drop Static", "dP Static", "", 11, 0, 5, 1, ""},
    {18, 18, "FP Correction", "FP", "", -1, 0, 0, 1, "n"},
    {19, 19, "FR Correction", "FR", "", -1, 0, 0, 1, "n"},
    {20, 20, "Valve Reynolds Number", "Re Valve", "", -1, 0, 0, 1, "n"},
    {21, 21, "Cv Estimated", "Cv Est.", "", -1, 0, 10, 1, ""},
};

// Numbers 1, 4, 9 and 11 are reserved. Row 13 is never offered and has archive 0, so it turns into
// an undefined entry in the extended-time table, unlike valve row 15, which is hidden too but
// archived.
const Expected kHeatExch[] = {
    {2, 2, "Mass Flow Rate", "Mass Flow", "", 5, 0, 2, 1, ""},
    {3, 3, "Pressure Drop Static", "dP Static", "", 11, 0, 4, 1, ""},
    {5, 5, "Temperature Drop Stagnation", "dT Stag.", "", 26, 0, 0, 1, ""},
    {6, 6, "Temperature Outlet Static", "T Static Outlet", "", 7, 0, 7, 1, ""},
    {7, 7, "Heat Rate", "Heat Rate In", "", 25, 0, 8, 1, ""},
    {8, 8, "Junction Name", "Name", "", -1, 0, 1, 0, "i t"},
    {10, 10, "Temperature Outlet of Secondary Fluid", "T 2nd Outlet", "", 7, 0, 10, 1, ""},
    {12, 12, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, ""},
    {13, 13, "Heat Rate In Accumulated", "Heat Rate Acc.", "", 29, 0, 0, 0, "h"},
    {14, 14, "Temperature Inlet Static", "T Static Inlet", "", 7, 0, 6, 1, ""},
    {15, 15, "Temperature Inlet of Secondary Fluid", "T 2nd Inlet", "", 7, 0, 9, 1, ""},
    {16, 16, "Thermal Link Junction", "Thermal Link", "", -1, 0, 0, 0, "i t n"},
    {17, 17, "Log Mean Temperature Difference", "LMTD", "", 7, 0, 0, 1, ""},
    {18, 18, "Type of Heat Exchanger", "Type", "", -1, 0, 0, 0, "i t n"},
    {19, 19, "Pressure Drop Stagnation", "dP Stag.", "", 11, 0, 3, 1, ""},
    {20, 20, "Temperature Drop Static", "dT Static", "", 26, 0, 5, 1, ""},
    {21, 21, "Temperature Outlet Stagnation", "T Stag. Outlet", "", 7, 0, 0, 1, ""},
    {22, 22, "Temperature Inlet Stagnation", "T Stag. Inlet", "", 7, 0, 0, 1, ""},
};

// Row 5 holds default position 5 although it is never offered. Clearing that position would leave
// a gap between 4 and 6 and break the default column check for both the base table and its twin.
const Expected kTank[] = {
    {1, 1, "Junction Name", "Name", "", -1, 0, 1, 0, "i t"},
    {2, 2, "Tank Type", "Type", "", -1, 0, 2, 0, "i t"},
    {3, 3, "Pressure", "Pressure", "", 6, 0, 3, 1, ""},
    {4, 4, "Temperature", "Temperature", "", 7, 0, 4, 1, ""},
    {5, 5, "Mass of Gas in Tank", "Gas Mass", "", 28, 0, 5, 1, "h"},
    {6, 6, "Net Mass Flow", "Net Mass Flow", "", 5, 0, 6, 1, ""},
    {7, 7, "Mass Flow Rate Accumulated", "Mass Flow Acc.", "", 28, 0, 0, 4, ""},
};

// All rows belong to group 11 and all sixteen numbers are in use. Rows 14 to 16 are text without
// the flag n, so they are expected to be sortable, unlike the text rows 1 to 3 and 7.
const Expected kOptPipe[] = {
    {1, 1, "Optimized Pipe Material", "Opt Material", "Opt=", -1, 11, 2, 0, "t n"},
    {2, 2, "Optimized Pipe Size", "Opt Size", "Opt=", -1, 11, 3, 0, "t n"},
    {3, 3, "Optimized Pipe Type/Sch.", "Opt Type/Sch.", "Opt=", -1, 11, 4, 0, "t n"},
    {4, 4, "Optimized Hyd. Diameter", "Opt. Hyd. Diameter", "Opt Dh=", 10, 11, 5, 1, ""},
    {5, 5, "Optimized Flow Area", "Opt. Flow Area", "Opt A=", 1, 11, 0, 1, ""},
    {6, 6, "Optimized Pipe Cost/Value", "Opt. Cost/Value", "Cost=", 20, 11, 0, 1, ""},
    {7, 7, "Pipe Linking", "Pipe Linking", "Link=", -1, 11, 0, 0, "t n"},
    {8, 8, "Pipe Name", "Name", "", -1, 11, 1, 0, "i t"},
    {9, 9, "Optimized Duct Width", "Opt. Duct Width", "Opt W=", 10, 11, 0, 1, ""},
    {10, 10, "Optimized Duct Height", "Opt. Duct Height", "Opt H=", 10, 11, 0, 1, ""},
    {11, 11, "Continuous Hyd. Diameter", "Cont. Hyd. Diameter", "Cont H=", 10, 11, 0, 1, ""},
    {12, 12, "Continuous Duct Width", "Cont. Duct Width", "Cont W=", 10, 11, 0, 1, ""},
    {13, 13, "Continuous Duct Height", "Cont. Duct Height", "Cont H=", 10, 11, 0, 1, ""},
    {14, 14, "Discrete Diameters from Continuous", "Discr. Diam. from Cont.", "Num Discr Diam=", -1, 11, 0, 0, "t"},
    {15, 15, "Discrete Duct Widths from Continuous", "Discr. Width from Cont.", "Discr Duct W=", -1, 11, 0, 0, "t"},
    {16, 16, "Discrete Duct Heights from Continuous", "Discr. Height from Cont.", "Discr Duct H=", -1, 11, 0, 0, "t"},
};

// The one array whose first two columns differ: from row 3 on, the id is no longer the row number.
// Ids run 10 to 17 and then 20 to 23, which leaves 18 and 19 unused. Sorting is off for the whole
// table through the sortable value of its case in baseTables(), which is why no row needs the flag
// n.
const Expected kCostReport[] = {
    {1, 1, "Object Type", "Type", "", -1, 0, 1, 0, "t"},
    {2, 2, "Object Name", "Name", "", -1, 0, 2, 0, "t"},
    {3, 10, "Material Costs", "Material", "", 20, 10, 3, 0, ""},
    {4, 11, "Installation Costs", "Installation", "", 20, 10, 4, 0, ""},
    {5, 12, "Subtotal of Non-Recurring Costs", "Non-Recur\r\nSub Total", "", 20, 10, 5, 0, ""},
    {6, 13, "Maintenance Costs", "Maintenance", "", 20, 10, 6, 0, ""},
    {7, 14, "Downtime Costs", "Downtime", "", 20, -1, 0, 0, ""},
    {8, 15, "Operation Costs", "Operation", "", 20, 10, 7, 0, ""},
    {9, 16, "Subtotal of Recurring Costs", "Recurring\r\nSub Total", "", 20, 10, 8, 0, ""},
    {10, 17, "Total Cost for Object", "Total\r\nCost", "", 20, 10, 9, 0, ""},
    {11, 20, "Total Flow Volume", "Flow\r\nVolume", "", 2, 11, 3, 0, ""},
    {12, 21, "Inner Surface Area", "Total Inner\r\nSurface Area", "", 1, 11, 3, 0, ""},
    {13, 22, "Total Pipe Weight", "Pipe\r\nWeight", "", 28, 11, 3, 0, ""},
    {14, 23, "Total Pipe and Fluid Weight", "Pipe and\r\nFluid Weight", "", 28, 11, 3, 0, ""},
};

// Default positions pair inlet with outlet rather than following the numbers: the fluid
// temperatures, rows 2 and 8, take positions 2 and 3, and the inner wall, rows 3 and 9, takes 4
// and 5. The insulation rows have no default position.
const Expected kPipeHeatTransfer[] = {
    {1, 1, "Pipe Name", "Name", "", -1, 9, 1, 0, "i t"},
    {2, 2, "Temperature Fluid Inlet", "T Fluid Inlet", "", 7, 3, 2, 0, ""},
    {3, 3, "Temperature Inlet at Wall Inner Surface", "T Inlet Wall Inside", "", 7, 3, 4, 0, ""},
    {4, 4, "Temperature Inlet at Wall Outside Surface", "T Inlet Wall Outside", "", 7, 3, 6, 0, ""},
    {5, 5, "Temperature Inlet at Insulation #1 Outer Surface", "T Inlet Insulation #1 Outside", "", 7, 3, 0, 0, ""},
    {6, 6, "Temperature Inlet at Insulation #2 Outer Surface", "T Inlet Insulation #2 Outside", "", 7, 3, 0, 0, ""},
    {7, 7, "Temperature Inlet at Insulation #3 Outer Surface", "T Inlet Insulation #3 Outside", "", 7, 3, 0, 0, ""},
    {8, 8, "Temperature Fluid Outlet", "T Fluid Outlet", "", 7, 3, 3, 0, ""},
    {9, 9, "Temperature Outlet at Wall Inner Surface", "T Outlet Wall Inside", "", 7, 3, 5, 0, ""},
    {10, 10, "Temperature Outlet at Wall Outside Surface", "T Outlet Wall Outside", "", 7, 3, 7, 0, ""},
    {11, 11, "Temperature Outlet at Insulation #1 Outer Surface", "T Outlet Insulation #1 Outside", "", 7, 3, 0, 0, ""},
    {12, 12, "Temperature Outlet at Insulation #2 Outer Surface", "T Outlet Insulation #2 Outside", "", 7, 3, 0, 0, ""},
    {13, 13, "Temperature Outlet at Insulation #3 Outer Surface", "T Outlet Insulation #3 Outside", "", 7, 3, 0, 0, ""},
    {14, 14, "Temperature Ambient", "T Ambient", "", 7, 3, 8, 0, ""},
    {15, 15, "Temperature Inlet at Insulation #1 Inner Surface", "T Inlet Insulation #1 Inside", "", 7, 3, 0, 0, ""},
    {16, 16, "Temperature Inlet at Insulation #2 Inner Surface", "T Inlet Insulation #2 Inside", "", 7, 3, 0, 0, ""},
    {17, 17, "Temperature Inlet at Insulation #3 Inner Surface", "T Inlet Insulation #3 Inside", "", 7, 3, 0, 0, ""},
    {18, 18, "Temperature Outlet at Insulation #1 Inner Surface", "T Outlet Insulation #1 Inside", "", 7, 3, 0, 0, ""},
    {19, 19, "Temperature Outlet at Insulation #2 Inner Surface", "T Outlet Insulation #2 Inside", "", 7, 3, 0, 0, ""},
    {20, 20, "Temperature Outlet at Insulation #3 Inner Surface", "T Outlet Insulation #3 Inside", "", 7, 3, 0, 0, ""},
};

// No row has a default position or an archive value, so this table is absent from the default
// column test and has no extended-time twin. The double blank in the header of row 22 is expected
// as written.
const Expected kPipeSection[] = {
    {1, 1, "Length", "x", "", 0, 0, 0, 0, ""},
    {2, 2, "Mach Number", "Mach #", "", -1, 0, 0, 0, ""},
    {3, 3, "Temperature Static", "T Static", "", 7, 0, 0, 0, ""},
    {4, 4, "Temperature Stagnation", "T Stag.", "", 7, 0, 0, 0, ""},
    {5, 5, "Pressure Static", "P Static", "", 6, 0, 0, 0, ""},
    {6, 6, "Pressure Stagnation", "P Stag.", "", 6, 0, 0, 0, ""},
    {7, 7, "Density Static", "Rho Static", "", 8, 0, 0, 0, ""},
    {8, 8, "Density Stagnation", "Rho Stag.", "", 8, 0, 0, 0, ""},
    {9, 9, "Enthalpy Static", "H Static", "", 21, 0, 0, 0, ""},
    {10, 10, "Enthalpy Stagnation", "H Stag.", "", 21, 0, 0, 0, ""},
    {11, 11, "Conductivity", "k", "", 15, 0, 0, 0, ""},
    {12, 12, "Viscosity", "Mu", "", 19, 0, 0, 0, ""},
    {13, 13, "Specific Heat", "cp", "", 16, 0, 0, 0, ""},
    {14, 14, "Velocity", "Velocity", "", 3, 0, 0, 0, ""},
    {15, 15, "Sonic Velocity", "Vel. Sonic", "", 3, 0, 0, 0, ""},
    {16, 16, "Reynolds Number", "Reynolds #", "", -1, 0, 0, 0, ""},
    {17, 17, "Volumetric Flow Rate", "Vol. Flow", "", 4, 0, 0, 0, ""},
    {18, 18, "Mass Flow Rate", "Mass Flow", "", 5, 0, 0, 0, ""},
    {19, 19, "Compressibility Factor", "Z", "", -1, 0, 0, 0, ""},
    {20, 20, "Gamma", "Gamma", "", -1, 0, 0, 0, ""},
    {21, 21, "Friction Factor", "f", "", -1, 0, 0, 0, ""},
    {22, 22, "Convection Coefficient Overall", "Overall  U", "", 17, 0, 0, 0, ""},
    {23, 23, "Convection Coefficient Internal", "Int. Conv. Coef.", "", 17, 0, 0, 0, ""},
    {24, 24, "Wall Temperature", "Twall", "", 7, 0, 0, 0, ""},
    {25, 25, "Pressure Loss Gravity", "dP Gravity", "", 11, 0, 0, 0, ""},
    {26, 26, "Pressure Loss Static Acceleration", "dP Static Accel.", "", 11, 0, 0, 0, ""},
    {27, 27, "Pressure Loss Static Component", "dP Static Component", "", 11, 0, 0, 0, ""},
    {28, 28, "Pressure Loss Static Friction", "dP Static Friction", "", 11, 0, 0, 0, ""},
};
// Looks for one letter anywhere in the string: 'n' is found in "i t n", and nothing is found in
// "", so rows without flags get the plain value of each setting.
bool hasFlag(const char* flags, char flag) { return std::string(flags).find(flag) != std::string::npos; }

// One base table together with all that is expected of it. The rows and the undefined set must
// split the numbers 1 to size between them, with no overlap and nothing left out.
struct TableCase {
    const char* name;
    // Address of the live table. It also serves as the key by which an extended-time case finds
    // the expectations of its base table.
    OutputParamCatalogue* table;
    // Highest number in the table, reserved ones included, so it can exceed the last defined row:
    // 41 for compressors, whose last defined row is 36.
    int16_t size;
    int16_t objType;
    std::vector<Expected> rows;
    // Numbers that hold a placeholder entry. A number moves from here to the rows when it is put
    // to use; it cannot stand in both.
    std::set<int16_t> undefined;
    // Expected CanBeSorted for rows without the flag n: -1 for yes, 0 when the whole table cannot
    // be sorted, as in the cost report.
    int16_t sortable;
};

// Collects the ten base tables for the tests that loop over them. A new base table needs an entry
// here before either of those loops covers it.
std::vector<TableCase> baseTables() {
    // This handle ends with the function while the returned pointers are used afterwards, so the
    // tests count on the tables belonging to state that outlives a single handle.
    const Model model = OpenModel();
    // The parameter is a reference so that the array keeps its length. Taken by value it would
    // decay to a pointer, and std::begin and std::end would not compile.
    auto rows = [](const auto& array) { return std::vector<Expected>(std::begin(array), std::end(array)); };
    return {
        {"pipe", &model.Files().PipeOutputParams, 152, 2, rows(kPipe),
         {16, 26, 27, 28, 29, 30, 31, 46, 47, 48, 49, 58, 68, 74, 82, 90, 91, 92, 106, 116, 117, 118, 119, 120, 122,
          127, 146, 147, 148, 149, 150, 151},
         -1},
        {"junction", &model.Files().JctOutputParams, 63, 1, rows(kJct), {7, 8, 9, 10, 11, 22, 23, 24, 25, 26, 28, 30, 33, 42, 44, 53}, -1},
        {"compressor", &model.Files().CompressorOutputParams, 41, 21, rows(kCompressor), {10, 11, 12, 13, 14, 37, 38, 39, 40, 41}, -1},
        {"valve", &model.Files().ValveOutputParams, 21, 23, rows(kValve), {2, 5}, -1},
        {"heat exchanger", &model.Files().HeatExchOutputParams, 22, 22, rows(kHeatExch), {1, 4, 9, 11}, -1},
        {"tank", &model.Files().TankOutputParams, 7, 26, rows(kTank), {}, -1},
        {"optimization", &model.Files().OptPipeOutputParams, 16, 12, rows(kOptPipe), {}, -1},
        {"cost report", &model.Files().CostReportOutputParams, 14, 24, rows(kCostReport), {}, 0},
        {"heat transfer", &model.Files().PipeHeatTransferOutputParams, 20, 25, rows(kPipeHeatTransfer), {}, -1},
        {"internal results", &model.Files().PipeSectionOutputParams, 28, 11, rows(kPipeSection), {}, -1},
    };
}

// Shared by all tests below. GoogleTest creates a new object of it for each test, so the model
// handle is opened anew before SetUp runs.
class OutputCatalogue : public ::testing::Test {
protected:
    // The tables outlive a single test, so the build runs before each one. This removes changes
    // left by an earlier test, such as the units "psia" and "$" that the header test writes into
    // two entries.
    void SetUp() override { OUTPUT::BuildOutputParameterCatalogue(model); }

    // The model in use, which the code under test reads.
    const Model model = OpenModel();
};

// Checks that the English copies match the texts in use, which holds right after a build. Callers
// pass a text naming the table and row, since without it a failure inside this helper would not
// show which entry was wrong.
void expectEnglishCopies(const COutputParam& p, const std::string& where) {
    EXPECT_EQ(p.OutputCtrlNameENGLISH, p.OutputCtrlName) << where;
    // Compared with the header without units, because the English copy holds the bare text even
    // when HeaderText() adds a unit line.
    EXPECT_EQ(p.HeaderTextENGLISH, p.HeaderNoUnits()) << where;
    EXPECT_EQ(p.VRTextENGLISH, p.VRText) << where;
    EXPECT_EQ(p.DescriptionTextENGLISH, p.Description) << where;
}

// The fixed content of a placeholder entry. It leaves out the id and the object type, which the
// callers check themselves, because the type is the table's own code in a base table and 0 in a
// twin.
void expectUndefined(const COutputParam& p, const std::string& where) {
    // A placeholder is never offered as a column, just like an entry with the flag h.
    EXPECT_EQ(p.DisplayOrder, -1) << where;
    EXPECT_EQ(p.OutputCtrlName, "Undefined") << where;
    EXPECT_EQ(p.HeaderText(), "Undefined") << where;
    EXPECT_EQ(p.VRText, "Undefined=") << where;
    EXPECT_EQ(p.UsesUnits, 0) << where;
    EXPECT_EQ(p.UnitType, -1) << where;
    EXPECT_EQ(p.CanBeSorted, 0) << where;
    // Placeholders count as input data and as text. These two flags are -1 here although nothing
    // is shown, so they cannot be used to tell a defined entry from a reserved one.
    EXPECT_EQ(p.InputType, -1) << where;
    EXPECT_EQ(p.TextOnlyOutput, -1) << where;
    // Zero here and in the default position keeps a reserved number out of the archived entries
    // and out of the default columns.
    EXPECT_EQ(p.ArchiveTransient, 0) << where;
    EXPECT_EQ(p.AppDefault, 0) << where;
    EXPECT_EQ(p.OutputGroup, 0) << where;
}

// Compares each expected row with the live entry field by field. Numbers outside the rows are not
// touched here; the reserved number test covers those.
TEST_F(OutputCatalogue, EveryDefinedEntryOfEveryBaseTableHoldsItsDocumentedValues) {
    for (const TableCase& t : baseTables()) {
        // An assertion that ends the test, because the loop below subscripts Params with row
        // numbers up to the expected size and must not run on a shorter table.
        ASSERT_EQ(t.table->size(), t.size) << t.name;
        for (const Expected& e : t.rows) {
            const std::string where = std::string(t.name) + " row " + std::to_string(e.index);
            const COutputParam& p = t.table->Params[e.index];
            // Checked against the id and not the index, which matters for the cost report:
            // Params[3] must hold 10.
            EXPECT_EQ(p.ID, e.id) << where;
            EXPECT_EQ(p.ObjType, t.objType) << where;
            EXPECT_EQ(p.OutputCtrlName, e.name) << where;
            EXPECT_EQ(p.HeaderNoUnits(), e.header) << where;
            // HeaderText() and HeaderNoUnits() agree as long as Units is "None"; the unit line
            // appears once a unit is set.
            EXPECT_EQ(p.HeaderText(), e.header) << where;  // no unit chosen yet
            EXPECT_EQ(p.VRText, e.vr) << where;
            // Yes is stored as -1 and no as 0. Pipe row 102, a length, has family 0 and must give
            // -1; row 83, a Mach number, has family -1 and must give 0.
            EXPECT_EQ(p.UsesUnits, e.family >= 0 ? -1 : 0) << where;
            EXPECT_EQ(p.UnitType, e.family) << where;
            EXPECT_EQ(p.OutputGroup, e.group) << where;
            EXPECT_EQ(p.AppDefault, e.appDefault) << where;
            EXPECT_EQ(p.ArchiveTransient, e.archive) << where;
            // Here -1 does not mean yes as in the flags below but marks an entry that is never
            // offered; every other entry starts at 0.
            EXPECT_EQ(p.DisplayOrder, hasFlag(e.flags, 'h') ? -1 : 0) << where;
            EXPECT_EQ(p.InputType, hasFlag(e.flags, 'i') ? -1 : 0) << where;
            EXPECT_EQ(p.TextOnlyOutput, hasFlag(e.flags, 't') ? -1 : 0) << where;
            // The flag n overrides the table. Pipe row 105 carries it and expects 0, pipe row 114
            // does not and expects -1, and all cost report rows expect 0 from the table's own
            // value.
            EXPECT_EQ(p.CanBeSorted, hasFlag(e.flags, 'n') ? 0 : t.sortable) << where;
            EXPECT_EQ(p.Units, "None") << where;
            // Checks just that a description exists; the exact wording is sampled in the last
            // test.
            EXPECT_FALSE(p.Description.empty()) << where;
            EXPECT_EQ(p.GridColumn, 0) << where;
            EXPECT_EQ(p.TempDisplayOrder, 0) << where;
            expectEnglishCopies(p, where);
        }
    }
}

// Makes sure the expectations themselves have no holes, so a number added to the live table cannot
// go unnoticed, and then checks the content of the reserved entries.
TEST_F(OutputCatalogue, ReservedNumbersAreUndefinedAndEveryNumberIsAccountedFor) {
    for (const TableCase& t : baseTables()) {
        std::set<int16_t> defined;
        for (const Expected& e : t.rows) defined.insert(e.index);
        for (int16_t i = 1; i <= t.size; ++i) {
            const std::string where = std::string(t.name) + " " + std::to_string(i);
            // Passes when exactly one side is true. Pipe 16 gives false and true and passes; a
            // number listed in both places gives true twice, one listed in neither gives false
            // twice, and both fail.
            EXPECT_NE(defined.count(i) > 0, t.undefined.count(i) > 0) << where;
            if (t.undefined.count(i) == 0) continue;
            const COutputParam& p = t.table->Params[i];
            // A reserved entry still carries its own number and its table's type code, although
            // the rest of it is placeholder content.
            EXPECT_EQ(p.ID, i) << where;
            EXPECT_EQ(p.ObjType, t.objType) << where;
            expectUndefined(p, where);
            expectEnglishCopies(p, where);
        }
    }
}

// Rebuilds the default column order from the positions in the entries and compares it with the
// written list. The cost report is left out because several of its rows share position 3, and the
// internal results table because it has no default columns.
TEST_F(OutputCatalogue, DefaultColumnsRunOneTwoThreeInTheDocumentedOrder) {
    const struct {
        OutputParamCatalogue* table;
        // Entry numbers in display order: the first is expected to hold position 1, the second
        // position 2, and so on.
        std::vector<int16_t> columns;
    } cases[] = {
        {&model.Files().PipeOutputParams, {114, 4, 5, 6, 83, 84, 22, 11, 12, 8, 9, 38, 35, 36, 32, 33, 45, 42, 43, 39, 40, 53, 54,
                             108, 70, 69}},
        {&model.Files().JctOutputParams, {40, 29, 6, 3, 4, 1, 2, 16, 14, 15, 12, 13, 21, 19, 20, 17, 18, 34}},
        {&model.Files().CompressorOutputParams, {15, 2, 1, 32, 3, 4, 5, 6, 7, 33, 8, 34, 9}},
        {&model.Files().ValveOutputParams, {12, 1, 3, 4, 17, 6, 8, 11, 7, 21}},
        {&model.Files().HeatExchOutputParams, {8, 2, 19, 3, 20, 14, 6, 7, 15, 10}},
        {&model.Files().TankOutputParams, {1, 2, 3, 4, 5, 6}},
        {&model.Files().OptPipeOutputParams, {8, 1, 2, 3, 4}},
        {&model.Files().PipeHeatTransferOutputParams, {1, 2, 8, 3, 9, 4, 10, 14}},
    };
    for (const auto& c : cases) {
        // One slot per expected column, filled with 0, which is no entry number. A position nobody
        // claims therefore stays 0 and shows up in the final comparison.
        std::vector<int16_t> byPosition(c.columns.size(), 0);
        for (int16_t id = 1; id <= c.table->size(); ++id) {
            // For pipes, entry 114 has position 1 and goes into slot 0, entry 4 has position 2 and
            // goes into slot 1. The finished vector then starts 114, 4, as the list does.
            const int16_t position = c.table->Params[id].AppDefault;
            if (position == 0) continue;
            // Must come before the slot is used: a position beyond the list would otherwise
            // subscript past the end of the vector.
            ASSERT_LE(position, static_cast<int16_t>(c.columns.size())) << id;
            // A slot that is no longer 0 was claimed by an entry with a lower number, so two
            // entries share the position. Without this check the later one would silently
            // overwrite the earlier.
            EXPECT_EQ(byPosition[position - 1], 0) << "position " << position << " twice";
            byPosition[position - 1] = id;
        }
        EXPECT_EQ(byPosition, c.columns);
    }
    // Tank entry 5 holds a default position but is never offered.
    EXPECT_EQ(model.Files().TankOutputParams.Params[5].DisplayOrder, -1);
}

// An extended-time table with its base table and the ways in which the two are meant to differ.
// What is not listed here is expected to be equal to the base entry or undefined.
struct TwinCase {
    const char* name;
    OutputParamCatalogue* twin;
    OutputParamCatalogue* base;
    // Text columns carried over although their archive value is 0, mainly the object's name,
    // without which a row could not be told apart.
    std::set<int16_t> kept;
    // Expected in every carried entry of the twin in place of the base table's own text: empty for
    // junctions and "N/A" for the other five tables.
    std::string vrText;
    // Defined in the base table but a placeholder in the twin. These are the rows with archive 0
    // that are not in kept, for example pipe 101.
    std::set<int16_t> notCarried;  // besides the base table's undefined numbers
    // Written out rather than derived, since dropping an entry can shift the positions behind it,
    // as happens in the pipe table.
    std::vector<int16_t> defaultColumns;
};

// Lists the six extended-time tables. The base pointers must be the same addresses that
// baseTables() returns, because the test matches the two lists by address.
std::vector<TwinCase> twins() {
    const Model model = OpenModel();
    return {
        {"pipe", &model.Files().PipeTransientOutputParams, &model.Files().PipeOutputParams, {114}, "N/A",
         {101, 105, 108, 109, 110, 111, 112, 113, 115, 135, 136, 137, 140, 141, 142},
         {114, 4, 5, 6, 83, 84, 22, 11, 12, 8, 9, 38, 35, 36, 32, 33, 45, 42, 43, 39, 40, 53, 54, 70, 69}},
        {"junction", &model.Files().JctTransientOutputParams, &model.Files().JctOutputParams, {40}, "", {37, 39},
         {40, 29, 6, 3, 4, 1, 2, 16, 14, 15, 12, 13, 21, 19, 20, 17, 18, 34}},
        {"compressor", &model.Files().CompressorTransientOutputParams, &model.Files().CompressorOutputParams, {15}, "N/A", {29, 30, 31},
         {15, 2, 1, 32, 3, 4, 5, 6, 7, 33, 8, 34, 9}},
        {"valve", &model.Files().ValveTransientOutputParams, &model.Files().ValveOutputParams, {12, 1, 11}, "N/A", {},
         {12, 1, 3, 4, 17, 6, 8, 11, 7, 21}},
        {"heat exchanger", &model.Files().HeatExchTransientOutputParams, &model.Files().HeatExchOutputParams, {8}, "N/A", {13, 16, 18},
         {8, 2, 19, 3, 20, 14, 6, 7, 15, 10}},
        {"tank", &model.Files().TankTransientOutputParams, &model.Files().TankOutputParams, {1, 2}, "N/A", {}, {1, 2, 3, 4, 5, 6}},
    };
}

// Sorts each number of a twin into one of three cases: undefined, kept as a text column, or
// carried because its archive value is not 0. Each case has its own rules, and the default
// positions are collected along the way.
TEST_F(OutputCatalogue, ExtendedTimeTablesCarryWhatTheResultsFileKeepsPlusTheirTextColumns) {
    const std::vector<TableCase> bases = baseTables();
    for (const TwinCase& c : twins()) {
        const auto base = std::find_if(bases.begin(), bases.end(), [&](const TableCase& t) { return t.table == c.base; });
        // Ends the test when the base table has no expectations; the iterator is dereferenced
        // below and must not be the end.
        ASSERT_NE(base, bases.end()) << c.name;
        // A twin keeps the numbering of its base, so both are equally long and the same subscript
        // reaches the matching entry in each.
        ASSERT_EQ(c.twin->size(), c.base->size()) << c.name;
        std::vector<int16_t> byPosition(c.defaultColumns.size(), 0);
        for (int16_t i = 1; i <= c.twin->size(); ++i) {
            const std::string where = std::string(c.name) + " " + std::to_string(i);
            const COutputParam& p = c.twin->Params[i];
            const COutputParam& b = c.base->Params[i];
            EXPECT_EQ(p.ID, i) << where;
            // Twin entries carry no object type, so unlike base entries they cannot be assigned to
            // a table by this field.
            EXPECT_EQ(p.ObjType, 0) << where;
            EXPECT_EQ(p.Units, "None") << where;
            const bool undefinedInBase = base->undefined.count(i) > 0;
            // A number is a placeholder in the twin either because it already is one in the base
            // table, like pipe 16, or because the results file does not keep it, like pipe 108.
            if (undefinedInBase || c.notCarried.count(i)) {
                expectUndefined(p, where);
                EXPECT_EQ(p.Description, "Undefined") << where;
                expectEnglishCopies(p, where);
                // The comparisons below would fail for a number such as pipe 108, whose base entry
                // still has its real name and texts.
                continue;
            }
            EXPECT_EQ(p.OutputCtrlName, b.OutputCtrlName) << where;
            // Set against the base header without units, so the twin must hold the bare text and
            // not a header to which a unit line was added.
            EXPECT_EQ(p.HeaderText(), b.HeaderNoUnits()) << where;
            EXPECT_EQ(p.Description, b.Description) << where;
            EXPECT_EQ(p.UsesUnits, b.UsesUnits) << where;
            EXPECT_EQ(p.UnitType, b.UnitType) << where;
            EXPECT_EQ(p.CanBeSorted, b.CanBeSorted) << where;
            EXPECT_EQ(p.OutputGroup, b.OutputGroup) << where;
            EXPECT_EQ(p.InputType, b.InputType) << where;
            EXPECT_EQ(p.TextOnlyOutput, b.TextOnlyOutput) << where;
            EXPECT_EQ(p.VRText, c.vrText) << where;
            if (c.kept.count(i)) {
                // Kept columns must have archive 0 on both sides. If one of them got an archive
                // value it would be carried anyway and should leave the kept set.
                EXPECT_EQ(b.ArchiveTransient, 0) << where;
                EXPECT_EQ(p.ArchiveTransient, 0) << where;
                EXPECT_EQ(p.DisplayOrder, 0) << where;
            } else {
                // The reverse check on the expectations: an entry that is carried and not listed
                // as kept must owe its place to a non-zero archive value in the base table.
                EXPECT_NE(b.ArchiveTransient, 0) << where;
                EXPECT_EQ(p.ArchiveTransient, b.ArchiveTransient) << where;
                // Being hidden is inherited: an entry with -1 in the base table must not become
                // selectable in the twin.
                EXPECT_EQ(p.DisplayOrder, b.DisplayOrder) << where;
            }
            expectEnglishCopies(p, where);
            // Collected as in the default column test for base tables. Placeholders never get this
            // far, but expectUndefined() has already required their position to be 0.
            if (p.AppDefault > 0) {
                ASSERT_LE(p.AppDefault, static_cast<int16_t>(byPosition.size())) << where;
                byPosition[p.AppDefault - 1] = i;
            }
        }
        EXPECT_EQ(byPosition, c.defaultColumns) << c.name;
    }
}

// Spells out the entries that sit at the edges of the rules, so that a failure names the special
// case directly.
TEST_F(OutputCatalogue, NotableTwinEntries) {
    // Never offered but still kept per step: the flag survives into the twin.
    for (int16_t id : {59, 60, 61, 62, 63}) EXPECT_EQ(model.Files().JctTransientOutputParams.Params[id].DisplayOrder, -1) << id;
    // A negative archive value counts as archived and is copied as it is, not turned into 1.
    EXPECT_EQ(model.Files().JctTransientOutputParams.Params[63].ArchiveTransient, -1);
    EXPECT_EQ(model.Files().ValveTransientOutputParams.Params[15].DisplayOrder, -1);
    // Hidden and archived at once, while the next entry, 16, has the same archive value and is
    // offered.
    EXPECT_EQ(model.Files().ValveTransientOutputParams.Params[15].ArchiveTransient, 4);
    EXPECT_EQ(model.Files().ValveTransientOutputParams.Params[16].DisplayOrder, 0);
    // Hidden in the base table too, but with archive 0, so nothing of it is left in the twin.
    EXPECT_EQ(model.Files().HeatExchTransientOutputParams.Params[13].OutputCtrlName, "Undefined");
    EXPECT_EQ(model.Files().PipeTransientOutputParams.Params[16].OutputCtrlName, "Undefined");
    // Heat flux and heat rate close the gap left by the heat transfer model column.
    EXPECT_EQ(model.Files().PipeOutputParams.Params[108].AppDefault, 24);
    // One less than in the base table, where heat flux is 25 and heat rate 26. Entry 108 held 24
    // and is not carried, so both move up and the positions stay without a gap.
    EXPECT_EQ(model.Files().PipeTransientOutputParams.Params[70].AppDefault, 24);
    EXPECT_EQ(model.Files().PipeTransientOutputParams.Params[69].AppDefault, 25);
    EXPECT_EQ(model.Files().JctOutputParams.Params[35].ArchiveTransient, 3);
    EXPECT_EQ(model.Files().JctTransientOutputParams.Params[35].ArchiveTransient, 3);
}

// The unit line depends on the entry's current Units and is put together by HeaderText(), while
// the stored texts stay bare.
TEST_F(OutputCatalogue, HeadersGainTheirUnitLineOnlyOnceAUnitIsChosen) {
    // A reference into the live table, so the unit set next changes the shared entry and not a
    // copy.
    COutputParam& staticIn = model.Files().PipeOutputParams.Params[8];
    staticIn.Units = "psia";
    EXPECT_EQ(staticIn.HeaderText(), "P Static In\r\n(psia)");
    EXPECT_EQ(staticIn.HeaderTextENGLISH, "P Static In");
    // The line break belongs to the header itself. No unit is set on this entry, so nothing
    // follows the second line.
    EXPECT_EQ(model.Files().PipeOutputParams.Params[108].HeaderText(), "Heat Transfer\r\nModel");
    // Guards against trimming: these six headers must keep their closing blank.
    for (int16_t id = 50; id <= 55; ++id) EXPECT_EQ(model.Files().PipeOutputParams.Params[id].HeaderNoUnits().back(), ' ') << id;
    EXPECT_EQ(model.Files().PipeOutputParams.Params[50].HeaderNoUnits(), "Rho Static In ");
    EXPECT_EQ(model.Files().PipeSectionOutputParams.Params[22].HeaderNoUnits(), "Overall  U");
    COutputParam& nonRecurring = model.Files().CostReportOutputParams.Params[5];
    nonRecurring.Units = "$";
    // A header that already has two lines gains the unit as a third.
    EXPECT_EQ(nonRecurring.HeaderText(), "Non-Recur\r\nSub Total\r\n($)");
    // A rebuild starts every table afresh.
    OUTPUT::BuildOutputParameterCatalogue(model);
    // Read through the table again, because the rebuild creates the entries afresh; the unit
    // "psia" is gone and so is its line.
    EXPECT_EQ(model.Files().PipeOutputParams.Params[8].HeaderText(), "P Static In");
}

// Keeps the row number and the id of the cost report apart, since mixing them up would pick
// another column without any error.
TEST_F(OutputCatalogue, CostReportEntriesCarryTheirOwnNumbers) {
    // Pairs of id and expected row. Id 3 gives 0 because 3 is a row number here and not an id; 18
    // falls in the gap between 17 and 20, and 0 is no id at all.
    const std::pair<int16_t, int16_t> cases[] = {{10, 3}, {20, 11}, {1, 1}, {23, 14}, {3, 0}, {0, 0}, {18, 0}};
    for (const auto& [id, row] : cases) EXPECT_EQ(OUTPUT::FindCostReportRow(model, id), row) << id;
    EXPECT_EQ(model.Files().CostReportOutputParams.Params[3].ID, 10);
    EXPECT_EQ(model.Files().CostReportOutputParams.Params[11].ID, 20);
    // Material cost and the four quantity columns share a position; only one of them shows at a time.
    for (int16_t row : {3, 11, 12, 13, 14}) EXPECT_EQ(model.Files().CostReportOutputParams.Params[row].AppDefault, 3) << row;
    // Downtime cost is defined but is no default column, and its group of -1 sets it apart from
    // the other cost rows, which are in group 10.
    EXPECT_EQ(model.Files().CostReportOutputParams.Params[7].AppDefault, 0);
    EXPECT_EQ(model.Files().CostReportOutputParams.Params[7].OutputGroup, -1);
}

// Samples exact descriptions, since the full table test accepts any text that is not empty. Nine
// of the ten base tables are represented, the tank table being the one without a sample.
TEST_F(OutputCatalogue, QuotedDescriptions) {
    const struct {
        OutputParamCatalogue* table;
        // Subscript into Params and not an id; for the cost report, row 5 is the entry with id 12.
        int16_t row;
        const char* text;
    } cases[] = {
        {&model.Files().PipeOutputParams, 70, "Heat flux into pipe based on the pipe inner wall area"},
        {&model.Files().PipeOutputParams, 143, "The numerical value of the model status"},
        {&model.Files().JctOutputParams, 62, "The numerical value of the juction state (only for compressor/fans and valves)"},
        {&model.Files().CompressorOutputParams, 17, "Power delivered to the motor shaft, also referred to as Brake Horsepower"},
        {&model.Files().ValveOutputParams, 13, "Equivalent area for sharp-edged orifice with Cd = 0.6"},
        {&model.Files().HeatExchOutputParams, 18, "Type of heat exchanger thermal model"},
        {&model.Files().OptPipeOutputParams, 11, "Continuous optimum pipe hydraulic diameter"},
        {&model.Files().CostReportOutputParams, 5, "Sub total of the DISPLAYED non-recurring costs (e.g. Material and Installation)."},
        {&model.Files().PipeHeatTransferOutputParams, 14, "Ambient temperature outside of pipe"},
        {&model.Files().PipeSectionOutputParams, 20, "Specific heat ratio"},
    };
    for (const auto& c : cases) {
        // Compared character by character, so capitals, spelling and a closing full stop all
        // count.
        EXPECT_EQ(c.table->Params[c.row].Description, c.text) << c.row;
        EXPECT_EQ(c.table->Params[c.row].DescriptionTextENGLISH, c.text) << c.row;
    }
}

}  // namespace
