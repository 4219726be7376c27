// The program's own fittings and losses catalog, built from public loss-coefficient data.
//
// Sources (the Reference field of every item names one of them):
//   Crane  Crane Co., "Flow of Fluids through Valves, Fittings, and Pipe", Technical Paper No. 410: K = n x fT,
//          with n as reproduced in public references and fT the program's Crane table by nominal size.
//   Idelchik  I. E. Idelchik, "Handbook of Hydraulic Resistance", AEC-tr-6630 (1966): entrances, exits,
//          orifices and screens (the orifice and screen K come from the program's own Idelchik correlations).
//   Hooper W. B. Hooper, "The two-K method predicts head losses in pipe fittings", Chem. Eng. 88(17), 1981:
//          K = K1/Re + Kinf (1 + 1/D), D the inner diameter in inches; the turbulent part Kinf (1 + 1/D) is
//          tabulated against D.
//   Darby  R. Darby, "Correlate pressure drops through fittings", Chem. Eng. 106(7), 1999: K = K1/Re +
//          Ki (1 + Kd / Dn^0.3), Dn the nominal size in inches; the turbulent part is tabulated with the pipe's
//          diameter standing for the nominal size.
//   Munson B. R. Munson, D. F. Young and T. H. Okiishi, "Fundamentals of Fluid Mechanics" (Wiley), table of
//          loss coefficients of pipe components: valves fully and partly open, the threaded union.
//   Perry  R. H. Perry and D. W. Green (eds.), "Perry's Chemical Engineers' Handbook", 7th ed. (1997), Table
//          6-4, additional frictional loss for turbulent flow through fittings and valves: coupling and union.
#include "tools/pipecatalog/FittingsCatalog.h"

#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/AddLossDatabase.h"
#include "model/pipes/Junction_correlations.h"
#include "tools/pipecatalog/DataFileSections.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace FittingsCatalog {
namespace {

const char* const kCrane = "Crane TP-410: K = n fT";
const char* const kIdelchik = "Idelchik Handbook of Hydraulic Resistance AEC-tr-6630 (1966)";
const char* const kHooper = "Hooper Chem. Eng. 1981 2-K: Kinf (1 + 1/D in)";
const char* const kDarby = "Darby Chem. Eng. 1999 3-K: Ki (1 + Kd / D in^0.3)";
const char* const kMunson = "Munson Young Okiishi Fundamentals of Fluid Mechanics: loss coefficients of valves";
const char* const kMunsonJoints =
    "Munson Young Okiishi Fundamentals of Fluid Mechanics: loss coefficients of pipe components";
const char* const kPerry = "Perry's Chemical Engineers' Handbook 7th ed. Table 6-4";

// Nominal sizes in inches at which fixed-K items are given: Crane's table sizes and the sizes inside its
// ranges (2-1/2 to 3, 8 to 10, 12 to 16, 18 to 24 in), and 3-1/2 in, whose fT is the program's straight line
// between Crane's 3 and 4 in values.
struct NominalSize {
    float inches;
    const char* text;
};
constexpr NominalSize kSizes[] = {
    {0.5f, "1/2 in"}, {0.75f, "3/4 in"}, {1.0f, "1 in"},    {1.25f, "1-1/4 in"}, {1.5f, "1-1/2 in"}, {2.0f, "2 in"},
    {2.5f, "2-1/2 in"}, {3.0f, "3 in"}, {3.5f, "3-1/2 in"}, {4.0f, "4 in"},      {5.0f, "5 in"},     {6.0f, "6 in"},
    {8.0f, "8 in"},   {10.0f, "10 in"}, {12.0f, "12 in"},  {14.0f, "14 in"},     {16.0f, "16 in"},   {18.0f, "18 in"},
    {20.0f, "20 in"}, {22.0f, "22 in"}, {24.0f, "24 in"},
};

// Diameters in inches at which the 2-K and 3-K tables are given.
constexpr float kTableDiameters[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f,
                                     8.0f, 10.0f, 12.0f, 16.0f, 20.0f, 24.0f, 36.0f, 48.0f};


using Factory = std::function<CAddLoss(int32_t id)>;

CAddLoss item(int32_t id, LossSource source, const char* reference, const std::string& type,
              const std::string& subType, const std::string& name) {
    CAddLoss loss;
    loss.DBSourceNum = 1;
    loss.ID = id;
    loss.Source = static_cast<int32_t>(source);
    loss.Category = CAddLossMgr::GetAddLossCatFromRef(id);
    loss.AddLossType = type;
    loss.AddLossSubType = subType;
    loss.Name = name;
    loss.Reference = reference;
    return loss;
}

CAddLoss withGeometry(CAddLoss loss, LossGeometry geometry, float value) {
    loss.AddLossGeometry = static_cast<int32_t>(geometry);
    loss.AddLossGeometryValue = value;
    return loss;
}

// Crane: K = n fT at the pipe's size.
Factory craneK(const std::string& type, const std::string& subType, float n, const std::string& name,
               LossGeometry geometry = LossGeometry::None, float geometryValue = 0.0f) {
    return [=](int32_t id) {
        CAddLoss loss = withGeometry(item(id, LossSource::Crane, kCrane, type, subType, name), geometry, geometryValue);
        loss.LossModelType = static_cast<int32_t>(LossModel::KOverFT);
        loss.LossValue = n;
        return loss;
    };
}

CRawDataSet* newTable(CAddLoss& loss) {
    loss.AddLossRawData = std::make_unique<CRawDataSet>();
    loss.AddLossRawData->ResetNumYGroups(1);
    loss.AddLossRawData->XUnits = "inches";
    loss.AddLossRawData->SetYUnits(1, "None");
    return loss.AddLossRawData.get();
}

// Crane: n by size range, as (nominal size in inches, n) corner points.
Factory craneKTable(const std::string& type, const std::string& subType, std::vector<std::pair<float, float>> points,
                    const std::string& name, LossGeometry geometry = LossGeometry::None, float geometryValue = 0.0f) {
    return [=](int32_t id) {
        CAddLoss loss = withGeometry(item(id, LossSource::Crane, kCrane, type, subType, name), geometry, geometryValue);
        loss.LossModelType = static_cast<int32_t>(LossModel::KOfDOverFT);
        CRawDataSet* table = newTable(loss);
        for (const auto& [inches, n] : points) table->AddXYData(inches, n, 1, 0);
        return loss;
    };
}

// Crane's n at one nominal size: a fixed K.
CAddLoss craneAtSize(int32_t id, const std::string& type, const std::string& subType, float n, const NominalSize& size,
                     const std::string& name) {
    CAddLoss loss = item(id, LossSource::Crane, kCrane, type, subType + " " + size.text, name + " " + size.text);
    loss.LossModelType = static_cast<int32_t>(LossModel::KConstant);
    loss.LossValue = static_cast<float>(n * static_cast<double>(Junction::CraneFrictionFactorFT(size.inches)));
    return loss;
}

Factory kOfDiameter(LossSource source, const char* reference, const std::string& type, const std::string& subType,
                    const std::string& name, std::function<double(double)> k) {
    return [=](int32_t id) {
        CAddLoss loss = item(id, source, reference, type, subType, name);
        loss.LossModelType = static_cast<int32_t>(LossModel::KOfD);
        CRawDataSet* table = newTable(loss);
        for (const float d : kTableDiameters) table->AddXYData(d, static_cast<float>(k(d)), 1, 0);
        return loss;
    };
}

Factory hooper(const std::string& type, const std::string& subType, double kInfinity, const std::string& name) {
    return kOfDiameter(LossSource::Other, kHooper, type, subType + " 2-K", name + " (2-K)",
                       [kInfinity](double d) { return kInfinity * (1.0 + 1.0 / d); });
}

Factory darby(const std::string& type, const std::string& subType, double ki, double kd, const std::string& name) {
    return kOfDiameter(LossSource::Other, kDarby, type, subType + " 3-K", name + " (3-K)",
                       [ki, kd](double d) { return ki * (1.0 + kd / std::pow(d, 0.3)); });
}

Factory fixedK(LossSource source, const char* reference, const std::string& type, const std::string& subType, float k,
               const std::string& name, LossGeometry geometry = LossGeometry::None, float geometryValue = 0.0f) {
    return [=](int32_t id) {
        CAddLoss loss = withGeometry(item(id, source, reference, type, subType, name), geometry, geometryValue);
        loss.LossModelType = static_cast<int32_t>(LossModel::KConstant);
        loss.LossValue = k;
        return loss;
    };
}

Factory munson(const std::string& type, float percentOpen, float k, const std::string& name) {
    return fixedK(LossSource::Other, kMunson, type, percentOpen >= 100.0f ? "Fully Open" : "Partly Open", k, name,
                  LossGeometry::OpenPercentage, percentOpen);
}

// Crane's n at every nominal size, one fixed-K item each.
std::vector<Factory> craneBySize(const std::string& type, const std::string& subType, float n, const std::string& name,
                                 float smallest = 0.0f) {
    std::vector<Factory> sizes;
    for (const NominalSize& size : kSizes)
        if (size.inches >= smallest)
            sizes.push_back([=](int32_t id) { return craneAtSize(id, type, subType, n, size, name); });
    return sizes;
}

std::vector<int32_t> idRange(int32_t first, int32_t last) {
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

std::vector<int32_t> joined(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> ids;
    for (const auto& part : parts) ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

template <class... Lists>
std::vector<Factory> concat(std::vector<Factory> first, const Lists&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

// One thousand-block of valve IDs: one valve type. The pinned IDs (those old fittings texts merge into) get the
// size-independent item; the other IDs take the variants in order.
struct ValveBlock {
    std::string description;
    std::vector<int32_t> ids;
    std::vector<std::pair<int32_t, Factory>> pinned;
    std::vector<Factory> variants;
};

class Catalog {
public:
    std::map<int32_t, CAddLoss> items;
    std::vector<std::string> notes;

    void add(int32_t id, const Factory& make) { items.emplace(id, make(id)); }

    void fill(const ValveBlock& block) {
        notes.push_back(block.description);
        size_t next = 0;
        int32_t shortfall = 0;
        for (const int32_t id : block.ids) {
            const auto pin = std::find_if(block.pinned.begin(), block.pinned.end(),
                                          [id](const auto& p) { return p.first == id; });
            if (pin != block.pinned.end()) add(id, pin->second);
            else if (next < block.variants.size()) add(id, block.variants[next++]);
            else ++shortfall;
        }
        if (shortfall > 0)
            notes.push_back("  Public data give " + std::to_string(shortfall) +
                            " variants fewer than this block's IDs need; those IDs are left out.");
    }
};

void addValves(Catalog& c) {
    c.fill({"200001-200003, 200013-200022 Gate: 200003 Crane full bore 8 fT (old IDs 200004-200012 merge into it); "
            "then Hooper beta 1/0.9/0.8, Darby, Munson 100/75/50/25 % open, Crane 8 fT by nominal size.",
            joined({idRange(200001, 200003), idRange(200013, 200022)}),
            {{200003, craneK("Gate", "Full Bore", 8, "Gate Valve Full Bore (wedge disc double disc or plug type)")}},
            concat(std::vector<Factory>{hooper("Gate", "Full Bore", 0.10, "Gate Valve Full Bore"),
                                        hooper("Gate", "Reduced Trim Beta=0.9", 0.15, "Gate Valve Beta=0.9"),
                                        hooper("Gate", "Reduced Trim Beta=0.8", 0.25, "Gate Valve Beta=0.8"),
                                        darby("Gate", "Full Bore", 0.037, 3.9, "Gate Valve Full Bore"),
                                        munson("Gate", 100, 0.15f, "Gate Valve Fully Open"),
                                        munson("Gate", 75, 0.26f, "Gate Valve 1/4 Closed"),
                                        munson("Gate", 50, 2.1f, "Gate Valve 1/2 Closed"),
                                        munson("Gate", 25, 17.0f, "Gate Valve 3/4 Closed")},
                   craneBySize("Gate", "Full Bore", 8, "Gate Valve Full Bore"))});
    c.fill({"201001-201020 Globe: 201001 Crane 340 fT; then Hooper, Darby, Munson fully open, Crane 340 fT by size.",
            idRange(201001, 201020),
            {{201001, craneK("Globe", "Standard", 340, "Globe Valve Standard")}},
            concat(std::vector<Factory>{hooper("Globe", "Standard", 4.00, "Globe Valve Standard"),
                                        darby("Globe", "Standard", 1.7, 3.6, "Globe Valve Standard"),
                                        munson("Globe", 100, 10.0f, "Globe Valve Fully Open")},
                   craneBySize("Globe", "Standard", 340, "Globe Valve Standard"))});
    c.fill({"202001, 202004-202049 Angle: 202001 Crane 150 fT (old IDs 202002-202003 merge into it); then Crane "
            "55 fT, Hooper, Darby 45 and 90 deg, Munson fully open, Crane 150 fT and 55 fT by size.",
            joined({{202001}, idRange(202004, 202049)}),
            {{202001, craneK("Angle", "K1=150 fT Pattern", 150, "Angle Valve 150 fT pattern")}},
            concat(std::vector<Factory>{craneK("Angle", "K1=55 fT Pattern", 55, "Angle Valve 55 fT pattern"),
                                        hooper("Angle", "Angle or Y-Type", 2.00, "Angle or Y-Type Valve"),
                                        darby("Angle", "45 deg Full Line Size", 0.25, 4.0, "Angle Valve 45 deg"),
                                        darby("Angle", "90 deg Full Line Size", 0.69, 4.0, "Angle Valve 90 deg"),
                                        munson("Angle", 100, 2.0f, "Angle Valve Fully Open")},
                   craneBySize("Angle", "K1=150 fT Pattern", 150, "Angle Valve 150 fT pattern"),
                   craneBySize("Angle", "K1=55 fT Pattern", 55, "Angle Valve 55 fT pattern"))});
    std::vector<Factory> butterflySizes;
    for (const NominalSize& size : kSizes) {
        if (size.inches < 2.0f) continue;
        const float n = size.inches <= 8.0f ? 45.0f : size.inches <= 14.0f ? 35.0f : 25.0f;
        butterflySizes.push_back(
            [=](int32_t id) { return craneAtSize(id, "Butterfly", "Centric", n, size, "Butterfly Valve"); });
    }
    c.fill({"203001-203014 Butterfly: 203001 Crane 45/35/25 fT by size range; then each range, Hooper, and Crane's "
            "n by nominal size from 2 in.",
            idRange(203001, 203014),
            {{203001, craneKTable("Butterfly", "Centric",
                                  {{2, 45}, {8, 45}, {10, 35}, {14, 35}, {16, 25}, {24, 25}}, "Butterfly Valve")}},
            concat(std::vector<Factory>{craneK("Butterfly", "2 to 8 in", 45, "Butterfly Valve 2 to 8 in"),
                                        craneK("Butterfly", "10 to 14 in", 35, "Butterfly Valve 10 to 14 in"),
                                        craneK("Butterfly", "16 to 24 in", 25, "Butterfly Valve 16 to 24 in"),
                                        hooper("Butterfly", "Standard", 0.25, "Butterfly Valve")},
                   butterflySizes)});
    c.fill({"204001-204051 Plug: 204001 Crane straightway 18 fT; then Crane 3-way 30 and 90 fT, Hooper beta 1/0.9/0.8, "
            "Darby, Crane 18, 30 and 90 fT by size.",
            idRange(204001, 204051),
            {{204001, craneK("Plug", "Straightway", 18, "Plug Valve Straightway")}},
            concat(std::vector<Factory>{craneK("Plug", "3-Way Straight Through", 30, "Plug Valve 3-Way Straight Through"),
                                        craneK("Plug", "3-Way Branch Flow", 90, "Plug Valve 3-Way Branch Flow"),
                                        hooper("Plug", "Full Bore", 0.10, "Plug Valve Full Bore"),
                                        hooper("Plug", "Reduced Trim Beta=0.9", 0.15, "Plug Valve Beta=0.9"),
                                        hooper("Plug", "Reduced Trim Beta=0.8", 0.25, "Plug Valve Beta=0.8"),
                                        darby("Plug", "Branch Flow", 0.41, 4.0, "Plug Valve Branch Flow"),
                                        darby("Plug", "Straight Through", 0.084, 3.9, "Plug Valve Straight Through"),
                                        darby("Plug", "3-Way Flow Through", 0.14, 4.0, "Plug Valve 3-Way Flow Through")},
                   craneBySize("Plug", "Straightway", 18, "Plug Valve Straightway"),
                   craneBySize("Plug", "3-Way Straight Through", 30, "Plug Valve 3-Way Straight Through"),
                   craneBySize("Plug", "3-Way Branch Flow", 90, "Plug Valve 3-Way Branch Flow"))});
    c.fill({"205001-205004, 205014, 205020-205039 Ball: 205004 Crane full bore 3 fT (old IDs 205005-205013 merge "
            "into it), 205014 Hooper full bore (old IDs 205015-205019); then Hooper beta 0.9/0.8, Darby, Munson "
            "100/67/33 % open, Crane 3 fT by size.",
            joined({idRange(205001, 205004), {205014}, idRange(205020, 205039)}),
            {{205004, craneK("Ball", "Full Bore", 3, "Ball Valve Full Bore")},
             {205014, hooper("Ball", "Full Bore", 0.10, "Ball Valve Full Bore")}},
            concat(std::vector<Factory>{hooper("Ball", "Reduced Trim Beta=0.9", 0.15, "Ball Valve Beta=0.9"),
                                        hooper("Ball", "Reduced Trim Beta=0.8", 0.25, "Ball Valve Beta=0.8"),
                                        darby("Ball", "Full Bore", 0.017, 3.5, "Ball Valve Full Bore"),
                                        munson("Ball", 100, 0.05f, "Ball Valve Fully Open"),
                                        munson("Ball", 67, 5.5f, "Ball Valve 1/3 Closed"),
                                        munson("Ball", 33, 210.0f, "Ball Valve 2/3 Closed")},
                   craneBySize("Ball", "Full Bore", 3, "Ball Valve Full Bore"))});
    c.fill({"206001-206002 Diaphragm: Hooper and Darby dam type.", {206001, 206002}, {},
            {hooper("Diaphragm", "Dam Type", 2.00, "Diaphragm Valve Dam Type"),
             darby("Diaphragm", "Dam Type", 0.69, 4.9, "Diaphragm Valve Dam Type")}});
    c.fill({"207001-207018 Foot valve with strainer, poppet disc: 207001 Crane 420 fT; then by size.",
            idRange(207001, 207018),
            {{207001, craneK("Foot Valve Poppet Disc", "With Strainer", 420, "Foot Valve with Strainer Poppet Disc")}},
            craneBySize("Foot Valve Poppet Disc", "With Strainer", 420, "Foot Valve with Strainer Poppet Disc")});
    c.fill({"208001-208002 Foot valve with strainer, hinged disc: 208001 Crane 75 fT; then by size.",
            idRange(208001, 208002),
            {{208001, craneK("Foot Valve Hinged Disc", "With Strainer", 75, "Foot Valve with Strainer Hinged Disc")}},
            craneBySize("Foot Valve Hinged Disc", "With Strainer", 75, "Foot Valve with Strainer Hinged Disc")});
}

void addCheckValves(Catalog& c) {
    c.notes.push_back("300001-300011 Swing check: 300003 Crane conventional 100 fT (old IDs 300004-300009 merge into "
                      "it), 300001 Crane clearway 50 fT, Hooper, Darby, Munson forward flow.");
    c.add(300001, craneK("Swing Check", "Clearway", 50, "Swing Check Valve Clearway"));
    c.add(300002, hooper("Swing Check", "Standard", 1.50, "Swing Check Valve"));
    c.add(300003, craneK("Swing Check", "Conventional", 100, "Swing Check Valve Conventional"));
    c.add(300010, darby("Swing Check", "Standard", 0.46, 4.0, "Swing Check Valve"));
    c.add(300011, munson("Swing Check", 100, 2.0f, "Swing Check Valve Forward Flow"));
    c.notes.push_back("301001-301003 Tilting disc check: Crane 5 and 15 deg by size range, Hooper.");
    c.add(301001, craneKTable("Tilting Disc Check", "Disc Angle 5 deg",
                              {{2, 40}, {8, 40}, {10, 30}, {14, 30}, {16, 20}, {48, 20}}, "Tilting Disc Check Valve",
                              LossGeometry::Angle, 5));
    c.add(301002, craneKTable("Tilting Disc Check", "Disc Angle 15 deg",
                              {{2, 120}, {8, 120}, {10, 90}, {14, 90}, {16, 60}, {48, 60}}, "Tilting Disc Check Valve",
                              LossGeometry::Angle, 15));
    c.add(301003, hooper("Tilting Disc Check", "Standard", 0.50, "Tilting Disc Check Valve"));
    c.notes.push_back("302001-302008 Lift check: 302001 Crane globe type 600 fT (old IDs 302002-302003 merge into it), "
                      "302004 Crane angle type 55 fT (old IDs 302005-302006), Hooper, Darby.");
    c.add(302001, craneK("Lift Check", "Globe Type", 600, "Lift Check Valve Globe Type"));
    c.add(302004, craneK("Lift Check", "Angle Type", 55, "Lift Check Valve Angle Type"));
    c.add(302007, hooper("Lift Check", "Standard", 10.0, "Lift Check Valve"));
    c.add(302008, darby("Lift Check", "Standard", 2.85, 3.8, "Lift Check Valve"));
}

void addBends(Catalog& c) {
    c.notes.push_back("100001-100005 Crane standard and street elbows and the return bend; 101001-101006 Crane "
                      "mitre bends at 90, 15, 30, 45, 60 and 75 deg.");
    c.add(100001, craneK("Standard Elbow", "Threaded", 30, "Standard Elbow 90 deg", LossGeometry::Angle, 90));
    c.add(100002, craneK("Street Elbow", "Threaded", 50, "Street Elbow 90 deg", LossGeometry::Angle, 90));
    c.add(100003, craneK("Street Elbow", "Threaded", 26, "Street Elbow 45 deg", LossGeometry::Angle, 45));
    c.add(100004, craneK("Standard Elbow", "Threaded", 16, "Standard Elbow 45 deg", LossGeometry::Angle, 45));
    c.add(100005, craneK("Return Bend", "Close Pattern", 50, "Close Pattern Return Bend", LossGeometry::Angle, 180));
    const std::pair<float, float> mitres[] = {{90, 60}, {15, 4}, {30, 8}, {45, 15}, {60, 25}, {75, 40}};
    int32_t mitreId = 101001;
    for (const auto& [angle, n] : mitres) {
        std::ostringstream name;
        name << "Mitre Bend " << angle << " deg";
        c.add(mitreId++, craneK("Mitre Bend", "None", n, name.str(), LossGeometry::Angle, angle));
    }

    c.notes.push_back("102001-113011 Crane smooth (flanged or butt-welded) bends: one block per r/D of 1, 1.5, 2, 3, 4, "
                      "6, 8, 10, 12, 14, 16 and 20; xxx001 at 90 deg, +1 to +10 at 15, 30, 45, 60, 75, 105, 120, 135, "
                      "150 and 165 deg, K from Crane's bend of n right angles.");
    const std::pair<const char*, float> radii[] = {{"1", 20},  {"1.5", 14}, {"2", 12},  {"3", 12},
                                                   {"4", 14},  {"6", 17},   {"8", 24},  {"10", 30},
                                                   {"12", 34}, {"14", 38},  {"16", 42}, {"20", 50}};
    const float angles[] = {90, 15, 30, 45, 60, 75, 105, 120, 135, 150, 165};
    int32_t block = 102000;
    for (const auto& radius : radii) {
        const char* const ratio = radius.first;
        const float kOverFT = radius.second;
        int32_t offset = 1;
        for (const float angle : angles) {
            const std::string subType = std::string("r/D=") + ratio;
            std::ostringstream name;
            name << "Smooth Bend r/D=" << ratio << " " << angle << " deg";
            c.add(block + offset++, [=, name = name.str()](int32_t id) {
                CAddLoss loss = withGeometry(item(id, LossSource::Crane, kCrane, "Smooth Bend", subType, name),
                                             LossGeometry::Angle, angle);
                loss.LossModelType = static_cast<int32_t>(LossModel::SmoothBendCrane);
                loss.LossValue = kOverFT;
                return loss;
            });
        }
        block += 1000;
    }

    c.notes.push_back("120001-120015 Hooper 2-K elbows and return bends; 121001-121016 Darby 3-K.");
    const std::tuple<const char*, const char*, double> hooperBends[] = {
        {"Elbow 90 deg", "Standard r/D=1 Threaded", 0.40},     {"Elbow 90 deg", "Standard r/D=1 Flanged or Welded", 0.25},
        {"Elbow 90 deg", "Long Radius r/D=1.5", 0.20},         {"Elbow 90 deg", "Mitred 1 Weld", 1.15},
        {"Elbow 90 deg", "Mitred 2 Welds", 0.35},              {"Elbow 90 deg", "Mitred 3 Welds", 0.30},
        {"Elbow 90 deg", "Mitred 4 Welds", 0.27},              {"Elbow 90 deg", "Mitred 5 Welds", 0.25},
        {"Elbow 45 deg", "Standard r/D=1", 0.20},              {"Elbow 45 deg", "Long Radius r/D=1.5", 0.15},
        {"Elbow 45 deg", "Mitred 1 Weld", 0.25},               {"Elbow 45 deg", "Mitred 2 Welds", 0.15},
        {"Return Bend 180 deg", "Standard r/D=1 Threaded", 0.60},
        {"Return Bend 180 deg", "Standard r/D=1 Flanged or Welded", 0.35},
        {"Return Bend 180 deg", "Long Radius r/D=1.5", 0.30},
    };
    int32_t id = 120001;
    for (const auto& [type, subType, kInfinity] : hooperBends)
        c.add(id++, hooper(type, subType, kInfinity, std::string(type) + " " + subType));
    const std::tuple<const char*, const char*, double, double> darbyBends[] = {
        {"Elbow 90 deg", "Standard r/D=1 Threaded", 0.14, 4.0},
        {"Elbow 90 deg", "Long Radius r/D=1.5 Threaded", 0.071, 4.2},
        {"Elbow 90 deg", "Standard r/D=1 Flanged or Welded", 0.091, 4.0},
        {"Elbow 90 deg", "r/D=2 Flanged or Welded", 0.056, 3.9},
        {"Elbow 90 deg", "r/D=4 Flanged or Welded", 0.066, 3.9},
        {"Elbow 90 deg", "r/D=6 Flanged or Welded", 0.075, 4.2},
        {"Elbow 90 deg", "Mitred 1 Weld", 0.27, 4.0},
        {"Elbow 90 deg", "Mitred 2 Welds", 0.068, 4.1},
        {"Elbow 90 deg", "Mitred 3 Welds", 0.035, 4.2},
        {"Elbow 45 deg", "Standard r/D=1 Threaded", 0.071, 4.2},
        {"Elbow 45 deg", "Long Radius r/D=1.5", 0.052, 4.0},
        {"Elbow 45 deg", "Mitred 1 Weld", 0.086, 4.0},
        {"Elbow 45 deg", "Mitred 2 Welds", 0.052, 4.0},
        {"Return Bend 180 deg", "Close Return r/D=1 Threaded", 0.23, 4.0},
        {"Return Bend 180 deg", "r/D=1 Flanged", 0.12, 4.0},
        {"Return Bend 180 deg", "r/D=1.5", 0.10, 4.0},
    };
    id = 121001;
    for (const auto& [type, subType, ki, kd] : darbyBends)
        c.add(id++, darby(type, subType, ki, kd, std::string(type) + " " + subType));
}

void addOrificesEntrancesAndOthers(Catalog& c) {
    c.notes.push_back("400001-400009 Idelchik sharp-edged orifice in a straight pipe at open-area ratios 0.1 to 0.9, "
                      "K on the pipe's area.");
    for (int step = 1; step <= 9; ++step) {
        const float ratio = static_cast<float>(step) / 10.0f;
        std::ostringstream name;
        name << "Sharp-Edged Orifice AR=" << ratio;
        c.add(400000 + step, fixedK(LossSource::Idelchik, kIdelchik, "Sharp-Edged Orifice", "None",
                                    Junction::SharpEdgedOrificeLossK(ratio, ratio, 1.0f), name.str(),
                                    LossGeometry::AreaRatio, ratio));
    }

    c.notes.push_back("500001-500007 entrances (Idelchik flush sharp-edged; Crane projecting and rounded by r/D); "
                      "501001 exit (Idelchik).");
    c.add(500001, fixedK(LossSource::Crane, kCrane, "Entrance", "Inward Projecting", 0.78f, "Entrance Inward Projecting"));
    c.add(500002, fixedK(LossSource::Idelchik, kIdelchik, "Entrance", "Flush Sharp-Edged", 0.5f,
                         "Entrance Flush Sharp-Edged"));
    const std::pair<float, float> rounded[] = {{0.02f, 0.28f}, {0.04f, 0.24f}, {0.06f, 0.15f}, {0.10f, 0.09f},
                                               {0.15f, 0.04f}};
    int32_t id = 500003;
    for (const auto& [ratio, k] : rounded) {
        std::ostringstream name;
        name << "Entrance Rounded r/D=" << ratio;
        c.add(id++, fixedK(LossSource::Crane, kCrane, "Entrance", "Rounded", k, name.str(), LossGeometry::ROverD, ratio));
    }
    c.add(501001, fixedK(LossSource::Idelchik, kIdelchik, "Exit", "None", 1.0f, "Pipe Exit"));

    c.notes.push_back("600001-600016 tees (Crane n fT; Hooper; Darby); 610001-611006 Idelchik screens at open-area "
                      "ratios 0.3 to 0.8.");
    c.add(600001, craneK("Tee", "Flow Through Run", 20, "Standard Tee Flow Through Run"));
    c.add(600002, craneK("Tee", "Flow Through Branch", 60, "Standard Tee Flow Through Branch"));
    const std::tuple<const char*, double> hooperTees[] = {
        {"Through Branch Standard Threaded", 0.70}, {"Through Branch Long Radius Threaded", 0.40},
        {"Through Branch Standard Flanged or Welded", 0.80}, {"Through Branch Stub-In", 1.00},
        {"Run Through Threaded", 0.10}, {"Run Through Flanged or Welded", 0.50}, {"Run Through Stub-In", 0.00},
    };
    id = 600003;
    for (const auto& [subType, kInfinity] : hooperTees)
        c.add(id++, hooper("Tee", subType, kInfinity, std::string("Tee ") + subType));
    const std::tuple<const char*, double, double> darbyTees[] = {
        {"Through Branch r/D=1 Threaded", 0.274, 4.0}, {"Through Branch r/D=1.5 Threaded", 0.14, 4.0},
        {"Through Branch r/D=1 Flanged", 0.28, 4.0},   {"Through Branch Stub-In", 0.34, 4.0},
        {"Run Through r/D=1 Threaded", 0.091, 4.0},    {"Run Through r/D=1 Flanged", 0.05, 4.0},
        {"Run Through Stub-In", 0.0, 0.0},
    };
    for (const auto& [subType, ki, kd] : darbyTees) c.add(id++, darby("Tee", subType, ki, kd, std::string("Tee ") + subType));
    for (int step = 3; step <= 8; ++step) {
        const float open = static_cast<float>(step) / 10.0f;
        std::ostringstream wire, silk;
        wire << "Circular Wire Screen AR=" << open;
        silk << "Silk Thread Screen AR=" << open;
        c.add(610000 + step - 2, fixedK(LossSource::Idelchik, kIdelchik, "Screen", "Circular Wire",
                                        Junction::WireScreenK(open), wire.str(), LossGeometry::AreaRatio, open));
        c.add(611000 + step - 2, fixedK(LossSource::Idelchik, kIdelchik, "Screen", "Silk Thread",
                                        Junction::SilkScreenK(open), silk.str(), LossGeometry::AreaRatio, open));
    }
}

// Joints between pipe lengths. The public tables give no loss coefficient of its own to a flanged joint whose
// gasket is flush with the bore (its loss counts as the pipe's friction across it); they list the union and the
// coupling. The two tables differ for the union (0.08 against 0.04); both are kept, each with its source.
void addJoints(Catalog& c) {
    c.notes.push_back("700001-700003 Joints: Munson threaded union 0.08; Perry Table 6-4 union and coupling 0.04.");
    c.add(700001, fixedK(LossSource::Other, kMunsonJoints, "Union", "Threaded", 0.08f, "Union Threaded"));
    c.add(700002, fixedK(LossSource::Other, kPerry, "Union", "Threaded", 0.04f, "Union"));
    c.add(700003, fixedK(LossSource::Other, kPerry, "Coupling", "Threaded", 0.04f, "Coupling"));
}

Catalog build() {
    Catalog c;
    addBends(c);
    addValves(c);
    addCheckValves(c);
    addOrificesEntrancesAndOthers(c);
    addJoints(c);
    return c;
}

}  // namespace

std::vector<CAddLoss> Items() {
    Catalog c = build();
    std::vector<CAddLoss> items;
    items.reserve(c.items.size());
    for (auto& [id, loss] : c.items) items.push_back(std::move(loss));
    return items;
}

std::vector<std::string> SourceNote() {
    std::vector<std::string> notes = {
        "Additional losses: our own catalog from public data. K is dimensionless on the pipe's flow area;",
        "K(d) tables give the diameter in inches. Sources:",
        "  Crane Co. Technical Paper No. 410 (K = n fT; fT by nominal size); fixed-K items by size are n x fT there,",
        "    at Crane's sizes and the sizes inside its ranges; at 3-1/2 in fT is the straight line between 3 and 4 in.",
        "  I. E. Idelchik Handbook of Hydraulic Resistance AEC-tr-6630 (1966): entrances exits orifices screens.",
        "  W. B. Hooper Chem. Eng. 88(17) 1981 (2-K): Kinf (1 + 1/D) with D the inner diameter in inches; like the",
        "    3-K tables below it holds the fully turbulent part only (the K1/Re term needs a flow).",
        "  R. Darby Chem. Eng. 106(7) 1999 (3-K): Ki (1 + Kd / Dn^0.3) with the diameter standing for the nominal size.",
        "  B. R. Munson D. F. Young T. H. Okiishi Fundamentals of Fluid Mechanics: valves fully and partly open,",
        "    the threaded union.",
        "  R. H. Perry D. W. Green Perry's Chemical Engineers' Handbook 7th ed. (1997) Table 6-4: union, coupling.",
        "ID blocks:",
    };
    // Each block's line wrapped at the width of the file's other notes, continuations indented.
    constexpr size_t kWidth = 110;
    for (const std::string& note : build().notes) {
        std::string line = " ";
        std::istringstream words(note);
        for (std::string word; words >> word;) {
            if (line.size() + 1 + word.size() > kWidth) {
                notes.push_back(line);
                line = "   ";
            }
            line += " " + word;
        }
        notes.push_back(line);
    }
    return notes;
}

std::vector<std::string> SectionLines() {
    const std::vector<CAddLoss> items = Items();
    std::vector<std::string> lines = {kAddLossSectionHeading, "Number= " + std::to_string(items.size())};
    for (const CAddLoss& loss : items) lines.push_back(loss.BuildData());
    return lines;
}

bool WriteFittingsCatalog(const std::filesystem::path& file, std::string& error) {
    return DataFile::replaceDataFileSection(file, kAddLossSectionHeading, SectionLines(), error) &&
           DataFile::replaceHeaderNote(file, "Additional losses:", SourceNote(), error);
}

}  // namespace FittingsCatalog
