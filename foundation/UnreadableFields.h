// Number fields of a model file that did not read as a number, or read out of range: each is kept with the object
// and the text, so that the user learns which value was replaced by its fallback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace READMOD {

struct UnreadableField {
    std::string Object;  // "Pipe 3", "Junction 2"
    int32_t Field = 0;   // the field's place in the object's record, from 1
    std::string Text;    // as it stands in the file
    std::string Used;    // the value taken instead
};

// Names the object whose record is read for the length of the scope; numbers read outside one are not kept.
class ReadingObject {
public:
    explicit ReadingObject(std::string name);
    ~ReadingObject();
    ReadingObject(const ReadingObject&) = delete;
    ReadingObject& operator=(const ReadingObject&) = delete;

private:
    std::string previous_;
};

// Since the last clear (the start of each model-file read), each object, field and text once (the first
// thousand).
const std::vector<UnreadableField>& UnreadableFields();
void ClearUnreadableFields();
// "Pipe 3, field 7: "twelve hundred" is not a number; 0 used"
std::string DescribeUnreadableField(const UnreadableField& field);

// Called by the number field readers with the field's text and the value they took.
enum class NumberKind { Integer, Long, Single, Double };
// The text (trimmed) is a finite number that the kind can hold; the largest magnitude each kind holds.
bool IsReadableNumber(std::string_view text, NumberKind kind);
double LargestNumberOf(NumberKind kind);
void CheckNumberField(std::string_view record, int32_t fieldStart, std::string_view text, double used, NumberKind kind);

}  // namespace READMOD
