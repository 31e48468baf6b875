#include "security_headers.h"

namespace aptiquiz::cli {

void AddSecurityHeaders(HttpResponse& response) {
    response.SetHeader("Content-Security-Policy", kContentSecurityPolicy);
    response.SetHeader("X-Frame-Options", "DENY");
    response.SetHeader("Referrer-Policy", "no-referrer");
    response.SetHeader("X-Content-Type-Options", "nosniff");
}

}  // namespace aptiquiz::cli
