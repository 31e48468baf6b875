// The screen table of the first visit's module: the app's, without the mock
// papers' screens (they come with the fuller module).
#define APTIQUIZ_NO_MOCK_SCREENS
#include "../src/app/screen_builders.cpp"
