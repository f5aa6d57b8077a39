#pragma once
// The consent screen in a play run: which consent panel opened, as a line of its own.

namespace rvd::app {

/// Prints "consent: the Korean agreement (two boxes)" or "consent: the GDPR panel" when the consent
/// screen of the loaded scene opens that panel; `shown` holds the panel printed last (0 for none),
/// so each opening is one line.
void print_consent_panel(int& shown);

}  // namespace rvd::app
