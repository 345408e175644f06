// Keeping the ALSA library's own error messages off the terminal: on a machine without a sound
// card it prints eight lines when SDL tries to open its default device.
#pragma once

// Installs a silent ALSA error handler when the library is present; SDL loads the same library,
// so the handler covers its calls. Nothing happens where there is no ALSA.
void silenceAlsaMessages();
