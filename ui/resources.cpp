#include "ui/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerOrvantaResources() { Q_INIT_RESOURCE(orvanta); }

namespace orvanta {

void loadResources() {
    static const bool registered = [] {
        registerOrvantaResources();
        return true;
    }();
    Q_UNUSED(registered);
}

}  // namespace orvanta
