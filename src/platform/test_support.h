// Returns the platform's recording services to their empty state: no windows loaded and every window a
// recorded one, no messages shown, no settings stored, no file dialog scripted or shown, no print jobs
// begun, no help page shown.
#pragma once

void platform_reset_recorded();
