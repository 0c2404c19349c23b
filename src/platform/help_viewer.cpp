// The recording help viewer and the viewer in use.
#include "platform/help_viewer.h"

namespace {
Help_viewer* installed = nullptr;
}

Recorded_help& Recorded_help_log()
{
    static Recorded_help log;
    return log;
}

Help_viewer& Help()
{
    return installed ? *installed : Recorded_help_log();
}

void Set_help_viewer(Help_viewer* viewer)
{
    installed = viewer;
}
