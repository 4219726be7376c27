#include <functional>
#include <string>
#include <vector>

namespace A {

int Loose = 0;
std::vector<int> First, Second;
constexpr int kConstant = 1;
const std::string kName = "name";
int Function(int value);
struct Module {
    int Member = 0;
};
Module& State() {
    static Module state;
    return state;
}
class Registry {
public:
    static Registry& Instance();
};
namespace {
auto handler = [](int x) { return x; };
}  // namespace
std::string Text(const std::string& a, const std::string& b) { return a + b; }
std::vector<int> Sized(3);
std::vector<int> Braced{1, 2};
std::function<void(int)> Callback = nullptr;
void (*Pointer)(int) = nullptr;
struct Point {
    int X = 0;
} Origin;
class Counted {
    static int count_;
    inline static int given_ = 0;
    static constexpr int kLimit = 4;
    static int Count() { return count_; }
};
std::vector<std::string> Lines(const std::string& text, std::vector<int*> marks);
bool Write(std::ostream* out, int16_t from, bool children);
// stands alone: one table for the whole process, filled once.
std::vector<int> Table(4, 0);
__extension__ typedef unsigned __int128 Wide;

}  // namespace A
