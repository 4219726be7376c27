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

}  // namespace A
