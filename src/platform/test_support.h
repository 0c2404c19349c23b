// Returns the platform's recording services to their empty state: no windows loaded, no messages shown.
#pragma once

void platform_reset_recorded();
