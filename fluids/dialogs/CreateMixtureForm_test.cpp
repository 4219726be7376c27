// The mixture dialog driven as a user drives it from the System Properties dialog: composing, the total,
// the transfer file round trip, refusals, and the composition commands.
#include "fluids/dialogs/CreateMixtureForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "fluids/dialogs/SameAsOtherMixture.h"
#include "fluids/dialogs/SystemPropertiesForm.h"
#include "fluids/dialogs/SystemPropertiesFormTestSupport.h"
#include "foundation/AppGlobals.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "fluids/FluidsState.h"

using namespace platform::ui;
using platform::vbCancel;
using platform::vbOK;

namespace dialogs_test {
namespace {

class MixtureDialog : public DialogTest {
protected:
    MixtureDialog() {
        useChemicalLibraryModel();
    }
    ~MixtureDialog() override { FoundationState().MaxDataPointsInTables = savedRows; }

    // Opens the System Properties dialog; the action works in it and must close it.
    void properties(std::function<void(SystemPropertiesForm&)> action) {
        script.onModal<SystemPropertiesForm>(std::move(action));
        SystemPropertiesForm form(system_, units_);
        form.Show(vbModal);
        if (form.isLoaded()) form.Unload();
    }
    // From inside the System Properties dialog: presses Create (or Edit) and plays the mixture dialog.
    void mixture(SystemPropertiesForm& form, bool edit, std::function<void(CreateMixtureForm&)> action) {
        script.onModal<CreateMixtureForm>(std::move(action));
        (edit ? form.BTN_EditMixture : form.BTN_CreateMixture).user().click();
    }
    static int itemOf(ListView& list, const std::string& text) {
        for (int i = 1; i <= list.count(); ++i)
            if (list.item(i).text == text) return i;
        ADD_FAILURE() << "no list item " << text;
        return 1;
    }
    static void add(CreateMixtureForm& m, const std::string& name, const std::string& percent) {
        m.LVW_AvailableFluids.user().click(itemOf(m.LVW_AvailableFluids, name));
        m.CMB_Fraction.user().type(percent);
        m.BTN_AddtoMixture.user().click();
    }
    static std::vector<std::string> column(const CreateMixtureForm& m, int col) {
        std::vector<std::string> texts;
        for (int r = 1; r < m.GRD_Data.rows() && !m.GRD_Data.textMatrix(r, 1).empty(); ++r)
            texts.push_back(m.GRD_Data.textMatrix(r, col));
        return texts;
    }
    static std::vector<float> fractions(const CreateMixtureForm& m) {
        std::vector<float> values;
        for (int i = 1; i <= m.WorkingFluid()->CPNumFluidsInMixture(); ++i)
            values.push_back(m.WorkingFluid()->CPMixture(i)->MixtureFraction);
        return values;
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    TestScript script;
    testsupport::TempFolder temp{"stravo-mixture"};
    std::filesystem::path folder = temp.path();
    int16_t savedRows = FoundationState().MaxDataPointsInTables;
};

TEST_F(MixtureDialog, TheTotalEnablesOKOnlyWithinAThousandthOfOneHundred) {
    struct Case {
        std::vector<std::string> percents;
        bool enabled;
    };
    const std::vector<Case> cases = {{{"33.33333", "33.33333", "33.33334"}, true},
                                     {{"50", "49.998"}, false},
                                     {{"50", "49.9995"}, true},
                                     {{"60", "30"}, false}};
    properties([&](SystemPropertiesForm& form) {
        for (const Case& c : cases) {
            mixture(form, false, [&](CreateMixtureForm& m) {
                EXPECT_FALSE(m.BTN_OK.enabled());
                EXPECT_FALSE(m.BTN_ExportMixture.enabled());
                const char* names[] = {"methane", "ethane", "propane"};
                for (size_t i = 0; i < c.percents.size(); ++i) add(m, names[i], c.percents[i]);
                EXPECT_EQ(m.BTN_OK.enabled(), c.enabled) << c.percents.back();
                EXPECT_EQ(m.BTN_ExportMixture.enabled(), c.enabled);
                m.BTN_Cancel.user().click();
            });
        }
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, ANewMixtureGetsTheNextFreeNameAndNumber) {
    properties([&](SystemPropertiesForm& form) {
        for (int round = 0; round < 2; ++round) {
            mixture(form, false, [&](CreateMixtureForm& m) {
                EXPECT_EQ(m.TXT_NewMixtureName.text(), round == 0 ? "New Mixture 1" : "New Mixture 2");
                EXPECT_EQ(m.CMB_Fraction.text(), "100");
                EXPECT_EQ(m.CMB_Fraction.listCount(), 20);
                add(m, "nitrogen", "100");
                EXPECT_EQ(m.CMB_Fraction.text(), "0");
                m.BTN_OK.user().click();
            });
        }
        EXPECT_GT(form.TVW_ProjectFluids.find("MP0002"), 0);
        EXPECT_GT(form.TVW_ProjectFluids.find("MP0003"), 0);  // "Fuel" of the model holds number 1
        EXPECT_EQ(form.TVW_ProjectFluids.node(form.TVW_ProjectFluids.find("MC00035")).text, "nitrogen (100%)");
        form.TVW_ProjectFluids.user().click(form.TVW_ProjectFluids.find("MP0001"));
        script.expectMessage("Delete Fuel (mixture) from model?").answer(vbOK);
        form.BTN_Remove.user().click();
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "ethane", "100");
            m.BTN_OK.user().click();
        });
        EXPECT_EQ(form.TVW_ProjectFluids.node(form.TVW_ProjectFluids.roots().back()).key, "MP0001");
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, ANameAlreadyUsedIsRefusedWhateverItsCase) {
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "ethane", "100");
            m.TXT_NewMixtureName.user().type("FUEL");
            script.expectMessage("The mixture name FUEL is already used in this project. Please rename this mixture.")
                .answer(vbOK);
            m.BTN_OK.user().click();
            EXPECT_TRUE(m.visible());
            EXPECT_TRUE(m.TXT_NewMixtureName.hasFocus());
            EXPECT_EQ(m.TXT_NewMixtureName.selText(), "FUEL");
            m.TXT_NewMixtureName.user().type("METHANE");
            script.expectMessage("The mixture name METHANE is already used").answer(vbOK);
            m.BTN_OK.user().click();
            m.BTN_Cancel.user().click();
        });
        EXPECT_EQ(form.TVW_ProjectFluids.roots().size(), 2u);
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, EditingLoadsTheCompositionAndReplacesTheMixture) {
    properties([&](SystemPropertiesForm& form) {
        form.TVW_ProjectFluids.user().click(form.TVW_ProjectFluids.find("MP0001"));
        mixture(form, true, [&](CreateMixtureForm& m) {
            EXPECT_EQ(m.caption(), "Edit Mixture");
            EXPECT_TRUE(m.EditMode);
            EXPECT_EQ(m.TXT_NewMixtureName.text(), "Fuel");
            EXPECT_EQ(m.OriginalMixtureName, "Fuel");
            EXPECT_FALSE(m.BTN_SameAs.enabled());  // the only mixture is the one edited
            EXPECT_EQ(column(m, 1), (std::vector<std::string>{"ethane", "propane"}));
            EXPECT_EQ(column(m, 2), (std::vector<std::string>{"25", "75"}));
            EXPECT_TRUE(m.GRD_Data.user().edit(1, 2, "40"));
            EXPECT_TRUE(m.GRD_Data.user().edit(2, 2, "60"));
            m.BTN_OK.user().click();
        });
        EXPECT_EQ(form.TVW_ProjectFluids.roots().size(), 2u);
        const int node = form.TVW_ProjectFluids.find("MP0001");
        ASSERT_GT(node, 0);
        EXPECT_EQ(form.TVW_ProjectFluids.node(form.TVW_ProjectFluids.children(node).front()).text, "ethane (40%)");
        form.BTN_OK.user().click();
    });
    EXPECT_FLOAT_EQ(system_.Fluid(2)->CPMixture(2)->MixtureFraction, 0.6f);
}

TEST_F(MixtureDialog, ExportThenImportGivesTheMixtureBack) {
    const std::string file = path("a,b.cpt");
    properties([&](SystemPropertiesForm& form) {
        form.OPT_MixtureFraction[2].user().click();
        mixture(form, false, [&](CreateMixtureForm& m) {
            EXPECT_EQ(m.GRD_Data.textMatrix(0, 2), "Mole\r\nFraction (%)");
            EXPECT_EQ(m.LBL_Fraction.caption(), "Mole &Fraction:");
            add(m, "ethane", "12.5");
            add(m, "nitrogen", "87.5");
            m.TXT_NewMixtureName.user().type("Mix, wet");
            script.expectFileDialog("Export ChemLib Mixture").choose(file);
            m.BTN_ExportMixture.user().click();
            m.BTN_Cancel.user().click();
        });
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "Mix\x15 wet,2,2,ethane,2,0.125,nitrogen,5,0.875\r\n");

        form.OPT_MixtureFraction[1].user().click();
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "methane", "100");
            script.expectFileDialog("Import ChemLib Mixture").choose(file);
            m.BTN_ImportMixture.user().click();
            EXPECT_EQ(m.TXT_NewMixtureName.text(), "Mix, wet");
            EXPECT_EQ(column(m, 1), (std::vector<std::string>{"ethane", "nitrogen"}));
            EXPECT_EQ(column(m, 2), (std::vector<std::string>{"12.5", "87.5"}));
            EXPECT_EQ(fractions(m), (std::vector<float>{0.125f, 0.875f}));
            EXPECT_EQ(m.WorkingFluid()->CPMixture(2)->Fluid_IR, 5);
            EXPECT_EQ(m.GRD_Data.textMatrix(0, 2), "Mole\r\nFraction (%)");
            EXPECT_TRUE(m.BTN_OK.enabled());
            m.BTN_OK.user().click();
        });
        EXPECT_TRUE(form.OPT_MixtureFraction[2].value());
        EXPECT_GT(form.TVW_ProjectFluids.find("MC00025"), 0);
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(system_.FractionUnitsType, 2);
    EXPECT_EQ(system_.Fluid(3)->Fluidname, "Mix, wet");
}

TEST_F(MixtureDialog, AFailedImportChangesNothing) {
    const std::string file = path("missing.cpt");
    std::ofstream(file, std::ios::binary) << "Other,2,2,ethane,2,0.5,unobtainium,999,0.5\r\n";
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "methane", "100");
            script.expectFileDialog("Import ChemLib Mixture").choose(file);
            script.expectMessage("Unable to import the selected ChemLib mixture file. One or more of the ChemLib mixture "
                                 "components is unavailable in Corvane Brisel.")
                .answer(vbOK);
            m.BTN_ImportMixture.user().click();
            EXPECT_EQ(m.TXT_NewMixtureName.text(), "New Mixture 1");
            EXPECT_EQ(column(m, 1), std::vector<std::string>{"methane"});
            EXPECT_EQ(fractions(m), std::vector<float>{1.0f});
            script.expectFileDialog("Import ChemLib Mixture").cancel();
            m.BTN_ImportMixture.user().click();
            m.BTN_Cancel.user().click();
        });
        EXPECT_TRUE(form.OPT_MixtureFraction[1].value());
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, AddingIsRefusedForARepeatABadFractionAndAFullGrid) {
    FoundationState().MaxDataPointsInTables = 3;
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            EXPECT_EQ(m.GRD_Data.rows(), 4);
            add(m, "methane", "20");
            script.expectMessage("This fluid has already been added to the project.").answer(vbOK);
            add(m, "methane", "20");
            script.expectMessage("A Fraction greater than 100 is not allowed. Please enter a new Fraction.").answer(vbOK);
            add(m, "ethane", "150");
            script.expectMessage("A Fraction less than or equal to 0 is not allowed. Please enter a new Fraction.")
                .answer(vbOK);
            add(m, "ethane", "-5");
            script.expectMessage("Improper entry for Fraction.").answer(vbOK);
            add(m, "ethane", "lots");
            add(m, "ethane", "30");
            script.expectMessage("The maximum number of mixtures fluids has been reached. Cannot add any  more fluids.")
                .answer(vbOK);
            add(m, "propane", "50");
            EXPECT_EQ(column(m, 1), (std::vector<std::string>{"methane", "ethane"}));
            EXPECT_EQ(fractions(m), (std::vector<float>{0.2f, 0.3f}));
            m.BTN_Cancel.user().click();
        });
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, TheTotalHasRoomForItsLongestText) {
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "methane", "100");
            EXPECT_GE(m.LBL_TotalFraction.width(), platform::ui::captionRoom(m.LBL_TotalFraction));
            EXPECT_GE(m.LBL_TotalFraction.width(), platform::ui::captionWidth(m.LBL_TotalFraction, "99.99998"));
            m.BTN_Cancel.user().click();
        });
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, EditingAFractionInTheGrid) {
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "methane", "50");
            EXPECT_FALSE(m.GRD_Data.user().edit(1, 1, "x"));  // names are not edited
            EXPECT_FALSE(m.GRD_Data.user().edit(2, 2, "10"));  // nor rows below the last component
            script.expectMessage("A Mixture Fraction greater than 100 is not allowed.").answer(vbOK);
            EXPECT_FALSE(m.GRD_Data.user().edit(1, 2, "150"));
            EXPECT_EQ(m.GRD_Data.editText(), "100");
            m.GRD_Data.user().editorKey(vbKeyReturn);
            EXPECT_EQ(m.LBL_TotalFraction.caption(), "100");
            EXPECT_TRUE(m.GRD_Data.user().edit(1, 2, ""));
            EXPECT_EQ(fractions(m), std::vector<float>{0.0f});
            EXPECT_EQ(m.LBL_TotalFraction.caption(), "0");
            m.BTN_Cancel.user().click();
        });
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, LettersTypedAsAFractionAreRefusedNotTakenAsZero) {
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "methane", "100");
            script.expectMessage("Improper entry for Mixture Fraction.").answer(vbOK);
            EXPECT_FALSE(m.GRD_Data.user().edit(1, 2, "abc"));
            EXPECT_EQ(m.GRD_Data.editText(), "100");
            m.GRD_Data.user().editorKey(vbKeyReturn);
            EXPECT_EQ(column(m, 2), std::vector<std::string>{"100"});
            EXPECT_EQ(fractions(m), std::vector<float>{1.0f});
            EXPECT_TRUE(m.BTN_OK.enabled());
            m.BTN_Cancel.user().click();
        });
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, RemainderRemoveClearAndRatio) {
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "methane", "60");
            add(m, "ethane", "30");
            m.GRD_Data.user().click(2, 2);
            m.BTN_Remainder.user().click();
            EXPECT_EQ(column(m, 2), (std::vector<std::string>{"60", "40"}));
            EXPECT_FLOAT_EQ(fractions(m)[1], 0.4f);
            add(m, "propane", "50");
            EXPECT_TRUE(m.GRD_Data.user().edit(1, 2, "90"));
            m.GRD_Data.user().click(3, 2);
            script.expectMessage("The remainder will be less than zero.").answer(vbOK);
            m.BTN_Remainder.user().click();
            EXPECT_EQ(column(m, 2), (std::vector<std::string>{"90", "40", "50"}));
            EXPECT_FLOAT_EQ(fractions(m)[2], 0.5f);

            const int rows = m.GRD_Data.rows();
            m.GRD_Data.user().click(1, 1);
            m.BTN_MixRemove.user().click();
            EXPECT_EQ(column(m, 1), (std::vector<std::string>{"ethane", "propane"}));
            EXPECT_EQ(m.GRD_Data.rows(), rows);
            EXPECT_EQ(m.GRD_Data.textMatrix(rows - 1, 0), std::to_string(rows - 1));
            EXPECT_EQ(fractions(m), (std::vector<float>{0.4f, 0.5f}));
            m.GRD_Data.user().click(5, 1);
            m.BTN_MixRemove.user().click();  // an empty row: a beep only
            EXPECT_EQ(script.beeps(), 2);

            m.BTN_Ratio.user().click();
            EXPECT_EQ(column(m, 2), (std::vector<std::string>{"44.44444", "55.55556"}));
            EXPECT_TRUE(m.BTN_OK.enabled());

            script.expectMessage("Clear all components in this mixture?").answer(vbCancel);
            m.BTN_Clear.user().click();
            EXPECT_EQ(column(m, 1).size(), 2u);
            script.expectMessage("Clear all components in this mixture?").answer(vbOK);
            m.BTN_Clear.user().click();
            EXPECT_TRUE(column(m, 1).empty());
            EXPECT_EQ(m.WorkingFluid()->CPNumFluidsInMixture(), 0);
            EXPECT_EQ(m.LBL_TotalFraction.caption(), "0");
            EXPECT_EQ(m.CMB_Fraction.text(), "100");
            EXPECT_FALSE(m.BTN_OK.enabled());
            EXPECT_FALSE(m.BTN_ExportMixture.enabled());
            m.BTN_Ratio.user().click();  // no component: nothing happens
            EXPECT_TRUE(column(m, 1).empty());

            for (const char* name : {"methane", "ethane", "propane", "nitrogen"}) add(m, name, "1");
            for (int r = 1; r <= 4; ++r) EXPECT_TRUE(m.GRD_Data.user().edit(r, 2, "0"));
            m.BTN_Ratio.user().click();
            EXPECT_EQ(column(m, 2), (std::vector<std::string>{"25", "25", "25", "25"}));
            EXPECT_EQ(fractions(m), (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
            m.BTN_Cancel.user().click();
        });
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, RatioOfThreeZeroFractionsGivesThirds) {
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            for (const char* name : {"methane", "ethane", "propane"}) add(m, name, "10");
            for (int r = 1; r <= 3; ++r) EXPECT_TRUE(m.GRD_Data.user().edit(r, 2, ""));
            m.BTN_Ratio.user().click();
            EXPECT_EQ(column(m, 2), (std::vector<std::string>{"33.33333", "33.33333", "33.33333"}));
            EXPECT_EQ(m.LBL_TotalFraction.caption(), "99.99998");
            EXPECT_TRUE(m.BTN_OK.enabled());  // within a thousandth of 100
            m.BTN_Cancel.user().click();
        });
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, SameAsOtherMixtureCopiesAndKeepsTheEditedNodeSelected) {
    SystemPropertiesRecord& record = system_;
    auto other = std::make_shared<CFluid>();
    other->FluidType = 2;
    other->Fluidname = "Inert";
    other->CPFluid_IR = 0;
    other->CPMixtureNumber = 2;
    other->AddMixtureItem();
    other->CPMixture(1)->Fluidname = "nitrogen";
    other->CPMixture(1)->Fluid_IR = 5;
    other->CPMixture(1)->MixtureFraction = 1.0f;
    record.Fluids.push_back(other);
    record.NumberOfFluids = 3;
    properties([&](SystemPropertiesForm& form) {
        const int fuel = form.TVW_ProjectFluids.find("MP0001");
        form.TVW_ProjectFluids.user().click(fuel);
        mixture(form, true, [&](CreateMixtureForm& m) {
            EXPECT_TRUE(m.BTN_SameAs.enabled());
            script.onModal<SameAsOtherMixture>([&](SameAsOtherMixture& choice) {
                EXPECT_EQ(choice.caption(), "Mixtures");
                EXPECT_EQ(choice.LBL_Heading.caption(), "Other Mixtures in Current Model:");
                ASSERT_EQ(choice.LST_Mixtures.listCount(), 1);
                EXPECT_EQ(choice.LST_Mixtures.list(0), "Inert");
                EXPECT_EQ(choice.LST_Mixtures.itemData(0), 2);
                script.expectMessage("You have not chosen a mixture yet.").answer(vbOK);
                choice.BTN_OK.user().click();
                EXPECT_TRUE(choice.visible());
                choice.LST_Mixtures.user().choose(0);
                choice.BTN_OK.user().click();
            });
            m.BTN_SameAs.user().click();
            EXPECT_EQ(column(m, 1), std::vector<std::string>{"nitrogen"});
            EXPECT_EQ(fractions(m), std::vector<float>{1.0f});
            EXPECT_EQ(m.TXT_NewMixtureName.text(), "Fuel");
            m.BTN_Cancel.user().click();
        });
        EXPECT_EQ(form.TVW_ProjectFluids.selectedItem(), fuel);
        form.BTN_Cancel.user().click();
    });
}

TEST_F(MixtureDialog, TransferLinesReadBackAndBadLinesGiveEmptyFields) {
    MixtureTransferRecord record{"A,B", 1, {{"x,y", 7, 0.125f}}};
    const std::string line = MixtureTransferFile::BuildLine(record);
    EXPECT_EQ(line, "A\x15" "B,1,1,x\x15" "y,7,0.125");
    const MixtureTransferRecord back = MixtureTransferFile::ParseLine(line);
    EXPECT_EQ(back.name, "A,B");
    EXPECT_EQ(back.basis, 1);
    ASSERT_EQ(back.components.size(), 1u);
    EXPECT_EQ(back.components[0].name, "x,y");
    EXPECT_EQ(back.components[0].libraryNumber, 7);
    EXPECT_FLOAT_EQ(back.components[0].fraction, 0.125f);

    const MixtureTransferRecord bad = MixtureTransferFile::ParseLine("Name,two,9999,ethane");
    EXPECT_EQ(bad.name, "Name");
    EXPECT_EQ(bad.basis, 0);
    ASSERT_EQ(bad.components.size(), 2u);  // one read, one past the end
    EXPECT_EQ(bad.components[0].libraryNumber, 0);
    EXPECT_TRUE(MixtureTransferFile::ParseLine("").components.empty());
}

// A file dialog that fails with the common-dialog error "Invalid file name.".
class FailingFileDialogs : public CancellingDialogs {
public:
    std::optional<FileAnswer> file(const FileRequest&) override { throw CommonDialogError(20477); }
};

TEST_F(MixtureDialog, AFileDialogErrorIsReportedAndHelpOpensItsTopic) {
    properties([&](SystemPropertiesForm& form) {
        mixture(form, false, [&](CreateMixtureForm& m) {
            add(m, "ethane", "100");
            const auto previous = setDialogs(std::make_shared<FailingFileDialogs>());
            script.expectMessage("The following error occurred while saving to file:\r\n\r\n      Invalid file name.")
                .answer(vbOK);
            m.BTN_ExportMixture.user().click();
            script.expectMessage("The following error occurred while opening the file:\r\n\r\n      Invalid file name.")
                .answer(vbOK);
            m.BTN_ImportMixture.user().click();
            setDialogs(previous);
            EXPECT_EQ(column(m, 1), std::vector<std::string>{"ethane"});
            m.BTN_Help.user().click();
            m.user().key(vbKeyF1);
            EXPECT_TRUE(m.user().close());  // the close box leaves the tree alone
        });
        EXPECT_EQ(form.TVW_ProjectFluids.roots().size(), 2u);
        form.BTN_Cancel.user().click();
    });
    EXPECT_EQ(shell.helpTopics, (std::vector<int32_t>{508, 508}));
}

}  // namespace
}  // namespace dialogs_test
