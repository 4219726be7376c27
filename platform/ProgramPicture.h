// The program's own pictures (the --screenshot PNG): marked when written, so that a later run may replace its own
// picture and refuses every other file, a model first among them.
#pragma once

#include <string>

namespace platform {

// The PNG with the program's mark ("Software" text "Stravo") after its header chunk; other bytes come back as given.
std::string markedAsProgramPicture(const std::string& png);

// Whether the bytes are a PNG that carries the program's mark.
bool isProgramPicture(const std::string& bytes);

// Why the program must not write its picture to `path`: empty when nothing is there or the program's own picture
// is; otherwise the reason, naming the path.
std::string pictureTargetProblem(const std::string& path);

}  // namespace platform
