#pragma once

namespace plat {

// What a request fetches; it picks the body limit (text 2 MiB, pictures 8 MiB).
enum class HttpKind { Text, Picture };

}  // namespace plat
