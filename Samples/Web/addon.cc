// Module entry point: registers the module "addon" with the host while the
// library loads; the host then calls Init with the exports object.
#include <node.h>

#include "node_compiler.h"

namespace {

// The register function's full signature, so the host's call through the
// module record needs no function-pointer cast.
void Init(v8::Local<v8::Object> exports, v8::Local<v8::Value> /*module*/, void* /*priv*/) {
    NodeCompiler::Init(exports);
}

}  // namespace

NODE_MODULE(addon, Init)
