#include "ui/common/DialogLinks.h"

namespace DialogLinks {

Shell& shell() {
    static Shell inert;
    Shell* linked = Link<Shell>::get();
    return linked ? *linked : inert;
}

Workspace& workspace() {
    static Workspace inert;
    Workspace* linked = Link<Workspace>::get();
    return linked ? *linked : inert;
}

}  // namespace DialogLinks
