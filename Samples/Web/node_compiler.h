// The JavaScript class "NodeCompiler": one native object per JavaScript
// object, owning one Compiler, whose bar store is the only copy of the bars
// handed in from JavaScript, and the conversion of JavaScript bar objects
// into bars.
#ifndef SAMPLES_WEB_NODE_COMPILER_H
#define SAMPLES_WEB_NODE_COMPILER_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <node.h>
#include <node_object_wrap.h>

#include "compiler/bar_store.h"

class Compiler;

// One bar object to one bar. Its properties c, o, h, l, t, v are read in
// that order, then converted in the same order: a number is taken as it is
// (-0 as 0, as its text reads), anything else becomes its text and that
// text's number. Empty when the value is undefined or null or a property
// read or text conversion throws; a JavaScript exception is then pending.
std::optional<BarStore> CovertMapFromLocalValue(v8::Local<v8::Value> value, v8::Isolate* isolate);

// Every element of the array to a bar, in order. Empty, with a JavaScript
// exception pending, when any element fails to convert.
std::optional<BarStore> CovertVectorFromLocalArray(v8::Local<v8::Array> array, v8::Isolate* isolate);

class NodeCompiler : public node::ObjectWrap {
public:
    // Builds the class and stores it on `exports` as "NodeCompiler".
    static void Init(v8::Local<v8::Object> exports);

private:
    NodeCompiler(v8::Isolate* isolate, std::string source);
    ~NodeCompiler() override;

    static void New(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void Compile(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void SetData(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void AppendData(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void ReplaceLastData(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void SetPeriod(v8::FunctionCallbackInfo<v8::Value> const& args);
    static void Run(v8::FunctionCallbackInfo<v8::Value> const& args);

    std::string _Compile();
    void _SetData(BarStore bars);
    void _AppendData(BarStore const& bars, bool front);
    void _ReplaceLastData(BarStore const& bar);
    void _SetPeriod(int minutes);
    std::string _Run();

    // Tells the engine how much native memory this object holds, so that
    // dropped objects are collected as their memory piles up, however
    // small each is.
    void ReportMemory();

    // Cleanup hook of the environment that loaded the module: no weak
    // callback runs at its teardown, so the objects still alive are freed
    // here, and the process-wide handles let go of its engine.
    static void Teardown(void* isolate);

    // Strong and process-wide: a call without `new` re-enters through it.
    static v8::Persistent<v8::Function> constructor;
    // Every live object, linked, for Teardown.
    static NodeCompiler* live_;
    NodeCompiler* previous_ = nullptr;
    NodeCompiler* next_ = nullptr;

    // Its bar store is the one copy of the bars; every data method changes
    // it in place, or not at all when it fails.
    std::unique_ptr<Compiler> compiler_;
    v8::Isolate* isolate_;
    // What the engine was last told; the figure may lag the bytes held by
    // an eighth of itself.
    std::int64_t reported_bytes_ = 0;
};

#endif
