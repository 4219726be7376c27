// Special pipe pressure loss model listing.
#include "solver/results/SpecialPipeLossListing.h"

#include "foundation/OutputLanguage.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kWordGroup = 2;
constexpr int16_t kSpecialPipeLossListingMessageGroup = 13;

std::string message(const char* english) { return OutputLanguage::text(kSpecialPipeLossListingMessageGroup, english); }
std::string specialPipeLossListingWord(const char* english) { return OutputLanguage::text(kWordGroup, english); }

}  // namespace

void ListSpecialPipeLossModels(bool staticPressureOn, bool alternateMomentumMixing,
                               const std::vector<SpecialLossPipe>& pipes, GeneralOutputLists& lists) {
    if (!staticPressureOn) return;
    auto& general = lists.GeneralOutput;
    general.push_back(" ");
    general.push_back("-- " + message("Special pipe pressure loss models") + " --");
    for (const SpecialLossPipe& pipe : pipes) {
        const std::string number = std::to_string(pipe.Number);
        if (pipe.StaticBoundaryAngle >= 0.0f) {
            if (pipe.MomentumMixingLossUpstream == -1) {
                std::string line = specialPipeLossListingWord("Pipe") + " " + number + ": " +
                                   message("Upstream momentum mixing from main pipe") + " = " +
                                   std::to_string(pipe.UpstreamMainPipe) + ", " + specialPipeLossListingWord("branch pipe") + " = " +
                                   (pipe.UpstreamBranchPipe > 0 ? std::to_string(pipe.UpstreamBranchPipe)
                                                                : specialPipeLossListingWord("multiple"));
                if (alternateMomentumMixing) line += ", " + specialPipeLossListingWord("- Taldorf equation");
                general.push_back(line);
            } else {
                general.push_back(specialPipeLossListingWord("Pipe") + " " + number + ": " + message("Upstream static pressure from pipe") +
                                  " " + std::to_string(pipe.UpstreamFeedingPipe));
            }
        } else if (pipe.StaticBoundaryAngleDownstream >= 0.0f) {
            // No feeding pipe: nothing to list, and the user's setting stays as it is.
            if (pipe.DownstreamFeedingPipe <= 0) continue;
            const std::string feeding = std::to_string(pipe.DownstreamFeedingPipe);
            general.push_back("Pipe " + number + ": Downstream static pressure from pipe " + feeding);
            if (pipe.DownstreamCandidates == 1) {
                lists.GeneralWarnings.push_back(
                    specialPipeLossListingWord("Pipe") + " " + number + ": " +
                    message("There is more than one pipe that can set the downstream static pressure.") + " " +
                    LangText(kSpecialPipeLossListingMessageGroup, "The one that was used was pipe xxxx", feeding));
                lists.raiseWarningLevel(WarningLevel::Warning);
            }
        }
    }
}

}  // namespace SOLVMOD
