// The JavaScript class "NodeCompiler": one native object per JavaScript
// object, owning one Compiler and the bar rows handed in from JavaScript,
// and the conversion of JavaScript bar objects into bar rows.
#ifndef SAMPLES_WEB_NODE_COMPILER_H
#define SAMPLES_WEB_NODE_COMPILER_H

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <node.h>
#include <node_object_wrap.h>

class Compiler;

using BarRow = std::map<std::string, std::string>;
using BarRows = std::vector<BarRow>;

// One bar object to a row of the six texts "c", "o", "h", "l", "t", "v".
// Empty when the value is undefined or null or a property read or text
// conversion throws; a JavaScript exception is then pending.
std::optional<BarRow> CovertMapFromLocalValue(v8::Local<v8::Value> value, v8::Isolate* isolate);

// Every element of the array to a row, in order. Empty, with a JavaScript
// exception pending, when any element fails to convert.
std::optional<BarRows> CovertVectorFromLocalArray(v8::Local<v8::Array> array, v8::Isolate* isolate);

class NodeCompiler : public node::ObjectWrap {
public:
    // Builds the class and stores it on `exports` as "NodeCompiler".
    static void Init(v8::Local<v8::Object> exports);

private:
    explicit NodeCompiler(std::string source);
    ~NodeCompiler() override;

    static void New(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void Compile(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void SetData(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void AppendData(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void ReplaceLastData(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void SetPeriod(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void Run(v8::FunctionCallbackInfo<v8::Value> const& args);

    std::string _Compile();
    void _SetData(BarRows rows);
    void _AppendData(BarRows rows, bool front);
    void _ReplaceLastData(BarRow row);
    void _SetPeriod(int minutes);
    std::string _Run();

    // Tells the engine how much native memory the rows hold, so that dropped
    // objects are collected as their rows pile up.
    void ReportMemory();

    // Strong and process-wide: a call without `new` re-enters through it.
    static v8::Persistent<v8::Function> constructor;

    std::unique_ptr<Compiler> compiler_;
    BarRows data_;  // always equal to the compiler's own copy
    v8::Isolate* isolate_;
    std::int64_t reported_bytes_ = 0;
};

#endif
