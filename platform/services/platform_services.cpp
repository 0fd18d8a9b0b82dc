/*
 * Holds the one shared instance, built at the first call with its pointers null.
 */
#include "platform/services/platform_services.h"

namespace platform {

PlatformServices& PlatformServices::Current() {
    static PlatformServices services;
    return services;
}

} // namespace platform
