// Number text in file and locale form, parsing that never fails, boolean texts and the unset values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Fixes the locale's decimal and grouping separators for the rest of the run; called once at start-up.
void SetRegionalSettings();

namespace CommonNumbers {

// The separators in force ('\0' for a grouping separator the locale does not have).
char GetDecimalSeparator();
char GetGroupingSeparator();

std::string NumberToFileText(std::string_view numberText);
std::string FileTextToNumberText(std::string_view fileText);

// Never fail: empty, malformed or overflowing text gives 0.
int16_t ParseInteger(std::string_view text, bool firstField = false);
int32_t ParseLong(std::string_view text, bool firstField = false);
float ParseSingle(std::string_view text, bool fileForm = false, bool firstField = false);
double ParseDouble(std::string_view text, bool fileForm = false, bool firstField = false);
bool ParseBoolean(std::string_view text);

// "-1" for any value other than 0, else "0".
std::string BoolToFileText(int16_t value);

int16_t VariantToIntegerClamped(double value);
// Text that is not a number by the locale's rules gives 0.
int16_t VariantToIntegerClamped(std::string_view text);

double GetMinOfDefined(double first, double second);
// values(1..n); index 0 is not used. With no set element: largest 0, smallest 1e30.
void GetAbsoluteRange(const std::vector<double>& values, int32_t n, double& largest, double& smallest);

// --- helpers shared by the text and field layers ---

// True when the text is a number by the locale's rules: blanks around, a sign, digits with grouping
// separators, the decimal separator, an exponent.
bool isNumericText(std::string_view text);
// Strict conversions of locale number text; empty when the text is not numeric or overflows the type.
// Integers are taken to the nearest, halves to even.
std::optional<double> doubleFromLocaleText(std::string_view text);
std::optional<int16_t> integerFromLocaleText(std::string_view text);
std::optional<int32_t> longFromLocaleText(std::string_view text);
// The value of a text in the form the program writes numbers in, "[-]digits[.digits][E[sign]digits]" with
// nothing around it, when the locale's decimal separator is the point: the value every reader above gives
// such a text, read without their copies. Empty for any other text (which those readers still take as before)
// and for a value beyond a double.
std::optional<double> plainWrittenNumber(std::string_view text);
// The leading number of a text with "." as decimal point, stopping at the first character that cannot
// continue it (‹12 psia› gives 12, ‹abc› gives 0).
double leadingNumber(std::string_view text);
// A number's ordinary text form in the locale (15 significant digits for doubles, 7 for singles).
std::string textOfNumber(double value);
std::string textOfSingle(float value);
// The ordinary text form with "." as decimal point, as files hold numbers.
std::string fileTextOfNumber(double value);
std::string fileTextOfSingle(float value);

}  // namespace CommonNumbers

namespace CommonStrings {

std::string RemoveGroupingChars(std::string_view text);
// The text itself, or "0" when it is empty (an empty text box reads as 0).
std::string ValueOrZero(std::string_view text);
double ValueOrZero(double value);
std::string VariantToTextSimple(std::string_view text);
std::string VariantToTextSimple(double value);
std::string VariantToTextSimple(int32_t value);
// The unset texts are "", "None", "(None)" and "NA", exactly so.
bool IsStringDefined(std::string_view text);
bool IsStringUndefined(std::string_view text);

}  // namespace CommonStrings

namespace COMMON {

std::string GetYesNoText(bool value);
// Kinds 0..6; companion true gives the more negative threshold value; any other kind gives 0.
double GetSentinelValue(int16_t kind, bool companion);
// The output remark for a value already known to be unset, in the current output language.
std::string GetOutputCellText(double value);
std::string GetNotApplicableText();

}  // namespace COMMON
