// The solver's message table and the end-of-run display.
#include "solver/run/RunStatus.h"

#include "solver/run/RunState.h"
#include "solver/setup/RunReport.h"

#include <map>

namespace SOLVMOD {

namespace {

// The table is a function-local static, built on the first call and handed out by const reference,
// so later lookups copy nothing and the reference stays valid for as long as the program runs
// normally.
const std::map<int32_t, std::string>& messageTable() {
    // Keys must be unique: a std::map built from a list keeps one entry per key and drops a
    // repeated one without a compile error. The order of the rows has no effect on lookup. Status
    // -3 needs no row, because GetSolverErrorText returns before it reaches the table.
    static const std::map<int32_t, std::string> table = {
        {-1, "Flow rate did not converge. Check Help for suggestions."},
        {-2, "Pressure did not converge. Check Help for suggestions."},
        {-4, "Temperature did not converge. Check Help for suggestions."},
        {-5, "General error."},
        {-6, "Problem occurred calculating Temperature From Enthalpy."},
        {-7, "Problem occurred calculating heat exchanger conditions."},
        {-8, "Problem occurred calculating heat transfer in a pipe."},
        {-9, "Problem occurred calculating heat flux in a pipe."},
        {-10, "Problem calculating compressibility using Redlich Kwong."},
        {-11, "Problem iterating on Mach number."},
        {-12, "Problem calculating enthalpy with Generalized method."},
        {-15, "Problem resolving log mean temperature for a pipe."},
        {-16, "Problem occurred calculating temperature from enthalpy and pressure."},
        {-17, "Problem calculating enthalpy at a junction with dynamic mixing."},
        {-18, "Error calculating flow in pipe with volumetric flow compressor/fan."},
        {-20, "An error occurred during matrix inversion. Try a different matrix method in Solution Control, such as "
              "Gaussian Elimination With Pivoting."},
        {-22, "Problem calculating reference temperature for fluid."},
        {-23, "Problem calculating enthalpy with Table Lookup method."},
        {-24, "Problem calculating compressibility factor."},
        {-25, "Problem iterating for Mach Number in adiabatic solution."},
        {-26, "Problem iterating for Mach Number in isothermal solution."},
        {-30, "Some pipe costs have not been specified."},
        {-31, "Some junction costs have not been specified."},
        {-32, "There were errors in the model setup for optimization."},
        {-33, "Model size larger than recommended size."},
        {-34, "Error unarchiving data."},
        {-35, "Pipe material not found in database."},
        {-36, "Relief valve convergence problem."},
        {-40, "Error occurred when setting up goal seeking variables."},
        {-50, "Error occurred obtaining ASME Steam properties."},
        {-54, "Could not write to the .out file. Verify you have write permissions to the folder where the model "
              "file is located."},
        {-55, "Custom fluid created by user does not have gas thermal conductivity data which is required for pipe "
              "heat transfer calculations."},
        {-56, "There are areas in the model that do not have a reference pressure."},
        {-57, "Error with Solution Control parameters."},
        {-100, "Error running the continuous optimization problem."},
        {-101, "Error running the continuous optimization problem in WK dimension. Contact Corvane for assistance."},
        {-102, "Error running the continuous optimization problem in upper and lower bounds. Contact Corvane for "
               "assistance."},
        {-103, "Error running the continuous optimization problem in constraint gradient matrix size. Contact Corvane "
               "for assistance."},
        {-104, "Error running the continuous optimization problem in constraint gradient matrix size. Contact Corvane "
               "for assistance."},
        {-105, "No feasible design found for the continuous optimization problem."},
        {-200, "Error running the discrete optimization problem."},
        {-201, "Error running the discrete optimization problem in WK dimension. Contact Corvane for assistance."},
        {-202, "Error running the discrete optimization problem in upper and lower bounds. Contact Corvane for "
               "assistance."},
        {-203, "Error running the discrete optimization problem in constraint gradient matrix size. Contact Corvane "
               "for assistance."},
        {-204, "Error running the discrete optimization problem in constraint gradient matrix size. Contact Corvane "
               "for assistance."},
        {-205, "No feasible design found for the discrete optimization problem."},
        {-999, "Local iteration problem ignored.."},
    };
    return table;
}

}  // namespace

// The number is appended whether or not it is listed: 11 gives "Division by zero (error 11)",
// while an unlisted 1000 gives "Application-defined or object-defined error (error 1000)". The
// result is therefore never empty.
std::string RunTimeErrorDescription(int32_t errorNumber) {
    // The descriptions of the run-time errors the program can raise; the number always reaches the user.
    static const std::map<int32_t, std::string> descriptions = {
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {57, "Device I/O error"},
        {61, "Disk full"},
        {70, "Permission denied"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
    };
    const auto found = descriptions.find(errorNumber);
    const std::string text = found != descriptions.end() ? found->second : "Application-defined or object-defined error";
    return text + " (error " + std::to_string(errorNumber) + ")";
}

// The sign of the status picks the source of the text: 9 goes to the run-time descriptions and
// gives "Subscript out of range (error 9)", -36 is found in the message table, and -1000, which is
// not listed, gives "Unknown error."
std::string GetSolverErrorText(int32_t status) {
    // An empty string means there is nothing to report, so a caller that shows the text has to
    // deal with success and cancellation itself, as ShowRunResult does.
    if (status == 0 || status == code(RunStatusCode::Cancelled)) return {};
    // This has to come before the lookup: the table holds negative keys only, so a positive status
    // would otherwise end as "Unknown error."
    if (status > 0) return RunTimeErrorDescription(status);
    const auto& table = messageTable();
    const auto found = table.find(status);
    return found != table.end() ? found->second : "Unknown error.";
}

std::string ResultsFileErrorText(const std::string& reason) {
    // With no reason from the system, the general text of status -54 is used, which points the
    // user to the folder's write permissions.
    if (reason.empty()) return GetSolverErrorText(code(RunStatusCode::ResultsFileNotWritable));
    // The full stop is added here, so the reason should come without one.
    return "Could not write to the .out file: " + reason + ".";
}

// The report pointer is passed on as it came, null included; the choice between window and record
// is left to RunReport::AddMessage.
void AddIterationMessage(RunReportRecord* report, const std::string& text) { RunReport::AddMessage(report, text); }

// One list serves the whole process, and callers get the list itself, so clearing it through this
// reference empties it for everyone. Don't hold a reference or iterator to a single line across
// AddInfoLine, since push_back may move the elements.
std::vector<std::string>& InfoLines() {
    static std::vector<std::string> lines;
    return lines;
}

void AddInfoLine(const std::string& text) { InfoLines().push_back(text); }

// Caption and line start as the plain converged texts and later tests overwrite them, so the order
// of the tests sets the priority: an unmet local iteration wins over a state change, which wins
// over the optimization phase.
void ShowConvergedResult(IterationWindow& window, const RunDriverRecord& record, RunReportRecord* report) {
    window.EnableButton(RunButton::ViewOutput, true);
    window.EnableButton(RunButton::ViewVisualReport, true);
    window.EnableButton(RunButton::Pause, false);
    // Only the exact value 1 turns the history button on; any other value turns it off.
    window.EnableButton(RunButton::History, record.KeepIterationHistory == 1);
    window.EnableButton(RunButton::Help, true);
    std::string caption = "Converged";
    std::string line = "Calculations converged.";
    if (record.Phase == RunPhaseCode::ContinuousOptimization) {
        caption = "Continuous Optimum Obtained";
        line = "Continuous optimum obtained. Calculations complete.";
    } else if (record.Phase == RunPhaseCode::DiscreteOptimization) {
        caption = "Discrete Optimum Obtained";
        line = "Discrete optimum obtained. Calculations complete.";
    }
    // Only the message line changes here; the caption keeps what the phase gave it. A count of 0
    // leaves both alone.
    if (record.SpecialStateChangeCount >= 1) line = "Calculations converged. Check for control/check valve status in General Output";
    // Every test met, but on a local iteration outside its tolerance: the results are shown, not called converged.
    if (!record.UnmetLocalIteration.empty()) {
        caption = "Local Iteration Not Converged";
        // The stored text is placed between two sentences, so it should bring its own closing
        // punctuation.
        line = "Calculations ended without convergence: " + record.UnmetLocalIteration +
               " The results are those of the last iteration.";
    }
    window.SetCaption(caption);
    // The single space makes a blank-looking line that sets the closing message apart from the
    // iteration messages before it.
    AddIterationMessage(report, " ");
    AddIterationMessage(report, line);
    // The model keeps its own sizes until the engineer takes the optimum in.
    if (record.Phase == RunPhaseCode::ContinuousOptimization || record.Phase == RunPhaseCode::DiscreteOptimization)
        AddIterationMessage(report, kOptimumTransferHint);
}

// A cancelled run matches none of the branches, so its window and message list are left untouched.
void ShowRunResult(IterationWindow& window, int32_t status, const RunDriverRecord& record, RunReportRecord* report) {
    if (status == 0) {
        ShowConvergedResult(window, record, report);
    } else if (status > 0) {
        // Status 6, for example, is shown as "Error occurred: Overflow (error 6)".
        AddIterationMessage(report, "Error occurred: " + RunTimeErrorDescription(status));
        window.SetCaption("Error");
    } else if (status != code(RunStatusCode::Cancelled)) {
        // The text can't be empty here, since 0 and the cancelled status, the two that give an
        // empty string, have already been ruled out.
        AddIterationMessage(report, GetSolverErrorText(status));
        window.SetCaption("Convergence Failed");
        // The output can still be opened after a failed run, but unlike in ShowConvergedResult the
        // visual report button is not enabled.
        window.EnableButton(RunButton::ViewOutput, true);
        window.EnableButton(RunButton::Pause, false);
        window.EnableButton(RunButton::History, record.KeepIterationHistory == 1);
        window.EnableButton(RunButton::Help, true);
        // Solution Control is offered on this branch alone; some of the messages, such as that for
        // -20, send the user there to change a setting.
        window.EnableButton(RunButton::SolutionControl, true);
    }
}

}  // namespace SOLVMOD
