// Keypad key sequences on the quiz screen: digits, the four operations,
// equals, clear, delete, submit, next and the rough pad key, with frames and
// submits between them.
#include <string>
#include <vector>

#include "app/headless/headless_app.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> keys = {
        "0", "1", "2", "3", "4",  "5",      "6",    "7",   "8",   "9", "+", "-",
        "X", "/", "=", "x", "AC", "submit", "next", "RGH", "CLT", ".", "",  "99999999999"};
    aptiquiz::headless::HeadlessApp app;
    app.Open("Pattern");
    for (size_t i = 0; i < size && i < 2000; ++i) {
        const uint8_t byte = data[i];
        if (byte < 0xF0) {
            const std::string& key = keys[byte % keys.size()];
            if (key == "CLT") {
                app.app().Invoke("CLT");
            } else {
                app.app().PressKey(key);
            }
        } else if (byte < 0xF8) {
            app.app().Invoke("CheckSubmit");
        } else {
            app.Wait(0.25);
        }
    }
    return 0;
}
