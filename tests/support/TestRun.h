#pragma once

namespace vantrel {

// Runs every test of the program once its application object exists: English texts and decimal points
// whatever the runner's LANG (tests about languages set theirs with a LanguageScope), and settings in a
// folder of their own, so that a test never reads or changes the user's. Returns the tests' exit status.
int runAllTests(int& argc, char** argv);

// Sets the offscreen platform unless the runner chose one: the tests need no display.
void useOffscreenPlatformByDefault();

} // namespace vantrel
