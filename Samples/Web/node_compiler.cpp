// The JavaScript face of the compiler. Every V8 call that can fail is checked:
// a failed conversion leaves its JavaScript exception pending and returns
// before any state changes, and no C++ exception ever unwinds into V8.
#include "node_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "compiler/compiler.h"
#include "compiler/footprint.h"
#include "strategy/util/strategy_rules.h"
#include "util/util.h"

namespace {

constexpr int kBarFieldCount = BarStore::kFieldCount;

// Bars read per call of the reader: its columns stay in the caches, and a
// million bars need no buffer of their size beside the store.
constexpr std::size_t kChunkBars = 16384;

// Reads the bars in JavaScript, where property reads run at the engine's
// full speed: from bar `start` on, at most `size` of them (the columns
// buffer `d` holds one column of `size` values per field), numbers
// go straight into the buffer, any other value is turned into its text
// (the engine's own conversion, which runs toString and throws for a
// Symbol) and left for the native side to read. Compiled once by the
// module, with the built-ins it uses taken at that time, so that a caller
// who replaces them changes nothing. Gives [count, positions, texts]:
// texts[k] belongs to bar start + positions[k] / 6, field positions[k] % 6,
// fields in the order c o h l t v.
constexpr char kReaderSource[] = R"js(
'use strict';
(() => {
  const ToObject = Object;
  const Type = TypeError;
  const SetPrototypeOf = Object.setPrototypeOf;
  const EXPECTED = ': expected an object with properties c, o, h, l, t, v';
  return function readBars(bars, one, d, start, size) {
    const s1 = size, s2 = 2 * size, s3 = 3 * size, s4 = 4 * size, s5 = 5 * size;
    const end = start + size;
    // Off the prototype chain, so that no index setter a caller put on
    // Array.prototype can swallow an entry.
    const positions = SetPrototypeOf([], null);
    const texts = SetPrototypeOf([], null);
    let n = 0;
    let j = 0;
    // The length is read again before every element: a getter may change it.
    for (let i = start; i < end && (one ? i < 1 : i < bars.length); i++, j++) {
      const value = one ? bars : bars[i];
      if (value === undefined || value === null) {
        throw new Type((one ? 'bar' : 'bar ' + i) + (value === null ? ' is null' : ' is undefined') + EXPECTED);
      }
      const bar = typeof value === 'object' || typeof value === 'function' ? value : ToObject(value);
      // Six reads, then six conversions, each in the order c o h l t v.
      const vc = bar.c, vo = bar.o, vh = bar.h, vl = bar.l, vt = bar.t, vv = bar.v;
      const at = j * 6;
      if (typeof vc === 'number') d[j] = vc + 0; else { positions[n] = at; texts[n++] = `${vc}`; }
      if (typeof vo === 'number') d[s1 + j] = vo + 0; else { positions[n] = at + 1; texts[n++] = `${vo}`; }
      if (typeof vh === 'number') d[s2 + j] = vh + 0; else { positions[n] = at + 2; texts[n++] = `${vh}`; }
      if (typeof vl === 'number') d[s3 + j] = vl + 0; else { positions[n] = at + 3; texts[n++] = `${vl}`; }
      if (typeof vt === 'number') d[s4 + j] = vt + 0; else { positions[n] = at + 4; texts[n++] = `${vt}`; }
      if (typeof vv === 'number') d[s5 + j] = vv + 0; else { positions[n] = at + 5; texts[n++] = `${vv}`; }
    }
    return [j, positions, texts];
  };
})()
)js";

// The compiled reader; made by Init.
v8::Persistent<v8::Function> reader;
// The engine that the reader and the class function belong to.
v8::Isolate* handles_isolate = nullptr;

// The engine frees an external result text through this module's code, and
// a worker's isolate frees the texts it still holds only after the host has
// closed the module again: so the module stays loaded for the life of the
// process. A later load of it therefore finds no new registration.
void KeepModuleLoaded() {
    static bool kept = false;
    if (kept) return;
    kept = true;
#if defined(_WIN32)
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&KeepModuleLoaded), &self);
#else
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&KeepModuleLoaded), &info) != 0 && info.dli_fname != nullptr) {
        dlopen(info.dli_fname, RTLD_LAZY | RTLD_NODELETE);  // never closed
    }
#endif
}

void ThrowTypeError(v8::Isolate* isolate, std::string const& message) {
    v8::Local<v8::String> text;
    if (!v8::String::NewFromUtf8(isolate, message.data(), v8::NewStringType::kNormal,
                                 static_cast<int>(message.size()))
             .ToLocal(&text)) {
        text = v8::String::NewFromUtf8Literal(isolate, "invalid argument");
    }
    isolate->ThrowException(v8::Exception::TypeError(text));
}

void ThrowError(v8::Isolate* isolate, char const* message) {
    v8::Local<v8::String> text;
    if (!v8::String::NewFromUtf8(isolate, message).ToLocal(&text)) {
        text = v8::String::NewFromUtf8Literal(isolate, "native error");
    }
    isolate->ThrowException(v8::Exception::Error(text));
}

// Runs `body`, turning any C++ exception (exhausted memory, a length error)
// into a JavaScript Error so that it never crosses a V8 frame.
template <typename Body>
void Guarded(v8::Isolate* isolate, Body&& body) {
    try {
        body();
    } catch (std::exception const& e) {
        ThrowError(isolate, e.what());
    } catch (...) {
        ThrowError(isolate, "unknown native error");
    }
}

bool CompileReader(v8::Isolate* isolate, v8::Local<v8::Context> context) {
    v8::Local<v8::String> source = v8::String::NewFromUtf8Literal(isolate, kReaderSource);
    v8::Local<v8::Script> script;
    v8::Local<v8::Value> made;
    if (!v8::Script::Compile(context, source).ToLocal(&script) ||
        !script->Run(context).ToLocal(&made) || !made->IsFunction()) {
        return false;
    }
    reader.Reset(isolate, made.As<v8::Function>());
    return true;
}

// UTF-8 of a bar text, cut at its first zero byte, where a number read
// from the text would stop anyway.
std::string BarText(v8::Isolate* isolate, v8::Local<v8::String> text) {
    v8::String::Utf8Value utf8(isolate, text);
    char const* begin = *utf8;
    if (begin == nullptr) return std::string();
    char const* end = begin + utf8.length();
    return std::string(begin, std::find(begin, end, '\0'));
}

// A count or place the reader gave: a whole number from 0 to `most`.
bool ReadCount(v8::Local<v8::Value> value, double most, std::size_t& count) {
    if (!value->IsNumber()) return false;
    double const number = value.As<v8::Number>()->Value();
    if (!(number >= 0.0 && number <= most) || number != std::floor(number)) return false;
    count = static_cast<std::size_t>(StrategyRules::ToCount(number));
    return true;
}

// Adds one chunk of the reader's result to `bars`: the columns as they
// are, then every text read as a number, an empty time text marking a bar
// without a time. False, with an exception pending, when the result is not
// what the reader gives.
bool AddChunk(v8::Isolate* isolate, v8::Local<v8::Context> context, v8::Local<v8::Value> result,
              double const* data, std::size_t chunk, BarStore& bars, std::size_t& count) {
    auto const broken = [&]() {
        ThrowError(isolate, "the bar reader gave no bars");
        return false;
    };
    if (!result->IsArray()) return broken();
    v8::Local<v8::Array> parts = result.As<v8::Array>();
    v8::Local<v8::Value> part[3];
    for (std::uint32_t k = 0; k < 3; ++k) {
        if (!parts->Get(context, k).ToLocal(&part[k])) return false;
    }
    if (!ReadCount(part[0], static_cast<double>(chunk), count)) return broken();
    if (count == 0) return true;
    if (!part[1]->IsArray() || !part[2]->IsArray()) return broken();
    v8::Local<v8::Array> positions = part[1].As<v8::Array>();
    v8::Local<v8::Array> texts = part[2].As<v8::Array>();

    std::size_t const first = bars.size();
    double const* columns[kBarFieldCount];
    for (int f = 0; f < kBarFieldCount; ++f) {
        columns[f] = data + static_cast<std::size_t>(f) * chunk;
    }
    bars.AppendColumns(columns, count);
    std::uint32_t const pending = std::min(positions->Length(), texts->Length());
    double const last = static_cast<double>(count) * kBarFieldCount - 1;
    for (std::uint32_t k = 0; k < pending; ++k) {
        v8::HandleScope scope(isolate);
        v8::Local<v8::Value> position;
        v8::Local<v8::Value> text;
        if (!positions->Get(context, k).ToLocal(&position) ||
            !texts->Get(context, k).ToLocal(&text)) {
            return false;
        }
        std::size_t place = 0;
        if (!ReadCount(position, last, place) || !text->IsString()) return broken();
        std::size_t const index = first + place / kBarFieldCount;
        auto const field = static_cast<BarStore::Field>(place % kBarFieldCount);
        std::string const utf8 = BarText(isolate, text.As<v8::String>());
        bars.SetValue(field, index, Util::StringToDouble(utf8));
        if (field == BarStore::kTime) bars.SetHasTime(index, !utf8.empty());
    }
    return true;
}

// `bars` is one bar object (`one`) or an array of them.
std::optional<BarStore> ReadBars(v8::Isolate* isolate, v8::Local<v8::Value> bars, bool one) {
    v8::HandleScope outer(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    if (reader.IsEmpty()) {
        ThrowError(isolate, "the bar reader is not compiled");
        return std::nullopt;
    }
    std::size_t const length = one ? 1 : bars.As<v8::Array>()->Length();
    std::size_t const chunk = std::max<std::size_t>(1, std::min(length, kChunkBars));
    v8::Local<v8::ArrayBuffer> buffer =
        v8::ArrayBuffer::New(isolate, chunk * kBarFieldCount * sizeof(double));
    v8::Local<v8::Float64Array> columns = v8::Float64Array::New(buffer, 0, chunk * kBarFieldCount);
    double const* data = static_cast<double const*>(buffer->Data());

    BarStore read;
    // Room for what the array holds now, and a little more, so that bars
    // appended one by one later do not start with moving them all; a huge
    // length of holes is not believed.
    std::size_t const expected = std::min<std::size_t>(length, std::size_t{1} << 24);
    read.reserve(expected + expected / 16);
    v8::Local<v8::Function> read_chunk = v8::Local<v8::Function>::New(isolate, reader);
    for (std::size_t start = 0;;) {
        v8::HandleScope scope(isolate);
        v8::Local<v8::Value> argv[5] = {bars, v8::Boolean::New(isolate, one), columns,
                                        v8::Number::New(isolate, static_cast<double>(start)),
                                        v8::Number::New(isolate, static_cast<double>(chunk))};
        v8::Local<v8::Value> result;
        if (!read_chunk->Call(context, v8::Undefined(isolate), 5, argv).ToLocal(&result)) {
            return std::nullopt;
        }
        std::size_t count = 0;
        if (!AddChunk(isolate, context, result, data, chunk, read, count)) return std::nullopt;
        start += count;
        if (one || count < chunk) break;
    }
    return read;
}

// Saturates to the 64-bit range first (NaN reads as 0), then keeps the low
// 32 bits as a signed value, as a 64-bit integer read cut to an int would.
int PeriodMinutes(double minutes) {
    std::int64_t whole = 0;
    if (!StrategyRules::ToInt64(minutes, whole) && !std::isnan(minutes)) {
        whole = minutes > 0 ? std::numeric_limits<std::int64_t>::max()
                            : std::numeric_limits<std::int64_t>::min();
    }
    std::uint32_t const low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole));
    if (low <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return static_cast<int>(low);
    }
    return static_cast<int>(static_cast<std::int64_t>(low) - (std::int64_t{1} << 32));
}

// Owns a result text that the engine reads in place, and keeps the engine
// told of its size for as long as the engine holds it.
class ExternalText : public v8::String::ExternalOneByteStringResource {
public:
    ExternalText(v8::Isolate* isolate, std::string text)
        : isolate_(isolate), text_(std::move(text)) {}
    ~ExternalText() override {
        if (told_ != 0) isolate_->AdjustAmountOfExternalAllocatedMemory(-told_);
    }
    char const* data() const override { return text_.data(); }
    std::size_t length() const override { return text_.size(); }

    // Once the engine owns the text.
    void Tell() {
        told_ = static_cast<std::int64_t>(Footprint::Block(sizeof(ExternalText)) +
                                          Footprint::Text(text_));
        isolate_->AdjustAmountOfExternalAllocatedMemory(told_);
    }

private:
    v8::Isolate* isolate_;
    std::string text_;
    std::int64_t told_ = 0;
};

bool IsAscii(std::string const& text) {
    unsigned char any = 0;
    for (char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

void ReturnText(v8::FunctionCallbackInfo<v8::Value> const& args, std::string text) {
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::String> result;
    bool made = false;
    if (text.size() > static_cast<std::size_t>(v8::String::kMaxLength)) {
        // too long for any string
    } else if (text.size() >= 4096 && IsAscii(text)) {
        // A long ASCII text is handed over as it is: a copy into the engine's
        // heap costs more than telling the engine its size.
        auto resource = std::make_unique<ExternalText>(isolate, std::move(text));
        made = v8::String::NewExternalOneByte(isolate, resource.get()).ToLocal(&result);
        if (made) resource.release()->Tell();  // the engine owns it now
    } else {
        made = v8::String::NewFromUtf8(isolate, text.data(), v8::NewStringType::kNormal,
                                       static_cast<int>(text.size()))
                   .ToLocal(&result);
    }
    if (!made) {
        isolate->ThrowException(v8::Exception::RangeError(
            v8::String::NewFromUtf8Literal(isolate, "result text is longer than the longest string")));
        return;
    }
    args.GetReturnValue().Set(result);
}

// The native object behind the receiver; the receiver signature of every
// method guarantees the internal field, New guarantees it is set.
NodeCompiler* Self(v8::FunctionCallbackInfo<v8::Value> const& args) {
    v8::Local<v8::Object> holder = args.Holder();
    if (holder->InternalFieldCount() < 1 ||
        holder->GetAlignedPointerFromInternalField(0) == nullptr) {
        ThrowTypeError(args.GetIsolate(), "NodeCompiler method called on an unconstructed object");
        return nullptr;
    }
    return node::ObjectWrap::Unwrap<NodeCompiler>(holder);
}

std::optional<BarStore> BarsArgument(v8::FunctionCallbackInfo<v8::Value> const& args,
                                     char const* method) {
    if (!args[0]->IsArray()) {
        ThrowTypeError(args.GetIsolate(),
                       std::string(method) + ": bars must be an array of bar objects");
        return std::nullopt;
    }
    return CovertVectorFromLocalArray(args[0].As<v8::Array>(), args.GetIsolate());
}

}  // namespace

std::optional<BarStore> CovertMapFromLocalValue(v8::Local<v8::Value> value, v8::Isolate* isolate) {
    return ReadBars(isolate, value, true);
}

std::optional<BarStore> CovertVectorFromLocalArray(v8::Local<v8::Array> array, v8::Isolate* isolate) {
    return ReadBars(isolate, array, false);
}

v8::Persistent<v8::Function> NodeCompiler::constructor;
NodeCompiler* NodeCompiler::live_ = nullptr;

NodeCompiler::NodeCompiler(v8::Isolate* isolate, std::string source)
    : compiler_(std::make_unique<Compiler>(std::move(source))), isolate_(isolate) {
    compiler_->SetDebug(false);
    ReportMemory();
    next_ = live_;
    if (next_ != nullptr) next_->previous_ = this;
    live_ = this;
}

NodeCompiler::~NodeCompiler() {
    (previous_ != nullptr ? previous_->next_ : live_) = next_;
    if (next_ != nullptr) next_->previous_ = previous_;
    // Freed by Teardown while its JavaScript object lives on: a method
    // called on that object now finds no native object.
    if (!persistent().IsEmpty()) {
        v8::HandleScope scope(isolate_);
        persistent().Get(isolate_)->SetAlignedPointerInInternalField(0, nullptr);
    }
    compiler_.reset();
    if (reported_bytes_ != 0) isolate_->AdjustAmountOfExternalAllocatedMemory(-reported_bytes_);
}

void NodeCompiler::ReportMemory() {
    std::int64_t const held = static_cast<std::int64_t>(Footprint::Block(sizeof(NodeCompiler)) +
                                                        compiler_->HeldBytes());
    std::int64_t const change = held - reported_bytes_;
    // Within an eighth the engine is not called: a bar a tick moves the
    // figure only when the columns grow, by half at a time.
    std::int64_t const slack = reported_bytes_ / 8;
    if (reported_bytes_ != 0 && change <= slack && change >= -slack) return;
    isolate_->AdjustAmountOfExternalAllocatedMemory(change);
    reported_bytes_ = held;
}

void NodeCompiler::Teardown(void* isolate) {
    for (NodeCompiler* object = live_; object != nullptr;) {
        NodeCompiler* const next = object->next_;
        if (object->isolate_ == isolate) delete object;
        object = next;
    }
    if (isolate == handles_isolate) {
        constructor.Reset();
        reader.Reset();
        handles_isolate = nullptr;
    }
}

void NodeCompiler::Init(v8::Local<v8::Object> exports) {
    v8::Isolate* isolate = exports->GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    KeepModuleLoaded();

    v8::Local<v8::FunctionTemplate> tpl = v8::FunctionTemplate::New(isolate, New);
    tpl->SetClassName(v8::String::NewFromUtf8Literal(isolate, "NodeCompiler"));
    tpl->InstanceTemplate()->SetInternalFieldCount(1);

    NODE_SET_PROTOTYPE_METHOD(tpl, "Compile", Compile);
    NODE_SET_PROTOTYPE_METHOD(tpl, "SetData", SetData);
    NODE_SET_PROTOTYPE_METHOD(tpl, "AppendData", AppendData);
    NODE_SET_PROTOTYPE_METHOD(tpl, "ReplaceLastData", ReplaceLastData);
    NODE_SET_PROTOTYPE_METHOD(tpl, "SetPeriod", SetPeriod);
    NODE_SET_PROTOTYPE_METHOD(tpl, "Run", Run);

    v8::Local<v8::Function> function;
    if (!tpl->GetFunction(context).ToLocal(&function)) return;
    if (!CompileReader(isolate, context)) return;
    constructor.Reset(isolate, function);
    handles_isolate = isolate;
    // Once per environment, however often Init runs in it.
    node::RemoveEnvironmentCleanupHook(isolate, Teardown, isolate);
    node::AddEnvironmentCleanupHook(isolate, Teardown, isolate);
    exports->Set(context, v8::String::NewFromUtf8Literal(isolate, "NodeCompiler"), function)
        .FromMaybe(false);
}

void NodeCompiler::New(v8::FunctionCallbackInfo<v8::Value> const& args) {
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();

    if (!args.IsConstructCall()) {
        // Re-enter as `new NodeCompiler(first argument)`; an exception of the
        // inner construction stays pending and reaches the caller.
        if (constructor.IsEmpty()) return;
        v8::Local<v8::Value> argv[1] = {args[0]};
        v8::Local<v8::Function> cons = v8::Local<v8::Function>::New(isolate, constructor);
        v8::Local<v8::Object> instance;
        if (cons->NewInstance(context, 1, argv).ToLocal(&instance)) {
            args.GetReturnValue().Set(instance);
        }
        return;
    }

    v8::Local<v8::Object> self = args.This();
    if (self->InternalFieldCount() < 1) {
        ThrowTypeError(isolate, "NodeCompiler: the receiver cannot hold a native object");
        return;
    }
    // Set before anything can fail, so that Self never reads an unset field.
    self->SetAlignedPointerInInternalField(0, nullptr);

    std::string source;
    if (!args[0]->IsUndefined()) {
        v8::Local<v8::String> text;
        if (!args[0]->ToString(context).ToLocal(&text)) return;
        // The whole text, zero bytes included: the lexer reports a zero byte
        // as an illegal character, so a formula is never cut short unseen.
        v8::String::Utf8Value utf8(isolate, text);
        if (*utf8 != nullptr) source.assign(*utf8, static_cast<std::size_t>(utf8.length()));
    }

    Guarded(isolate, [&] {
        NodeCompiler* native = new NodeCompiler(isolate, std::move(source));
        native->Wrap(self);
        args.GetReturnValue().Set(self);
    });
}

void NodeCompiler::Compile(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    Guarded(args.GetIsolate(), [&] { ReturnText(args, self->_Compile()); });
}

void NodeCompiler::SetData(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    Guarded(args.GetIsolate(), [&] {
        std::optional<BarStore> bars = BarsArgument(args, "SetData");
        if (!bars) return;
        self->_SetData(std::move(*bars));
    });
}

void NodeCompiler::AppendData(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    Guarded(args.GetIsolate(), [&] {
        std::optional<BarStore> bars = BarsArgument(args, "AppendData");
        if (!bars) return;
        // Only the value true itself puts the bars in front.
        bool const front = args[1]->IsTrue();
        self->_AppendData(*bars, front);
    });
}

void NodeCompiler::ReplaceLastData(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    Guarded(args.GetIsolate(), [&] {
        std::optional<BarStore> bar = CovertMapFromLocalValue(args[0], args.GetIsolate());
        if (!bar) return;
        self->_ReplaceLastData(*bar);
    });
}

void NodeCompiler::SetPeriod(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    if (!args[0]->IsNumber()) {
        ThrowTypeError(args.GetIsolate(), "SetPeriod: minutes must be a number");
        return;
    }
    double const minutes = args[0].As<v8::Number>()->Value();
    Guarded(args.GetIsolate(), [&] { self->_SetPeriod(PeriodMinutes(minutes)); });
}

void NodeCompiler::Run(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    Guarded(args.GetIsolate(), [&] { ReturnText(args, self->_Run()); });
}

std::string NodeCompiler::_Compile() {
    std::string text = compiler_->Compile();
    ReportMemory();
    return text;
}

void NodeCompiler::_SetData(BarStore bars) {
    compiler_->Bars() = std::move(bars);
    ReportMemory();
}

// The store either takes all the bars or, when memory runs out, stays as
// it was.
void NodeCompiler::_AppendData(BarStore const& bars, bool front) {
    compiler_->Bars().Append(bars, front);
    ReportMemory();
}

void NodeCompiler::_ReplaceLastData(BarStore const& bar) {
    // With no bars the bar becomes the only one.
    compiler_->Bars().ReplaceLast(bar);
    ReportMemory();
}

void NodeCompiler::_SetPeriod(int minutes) {
    compiler_->Period(static_cast<std::uint64_t>(static_cast<std::int64_t>(minutes)));
}

std::string NodeCompiler::_Run() {
    std::string text = compiler_->Run();
    ReportMemory();
    return text;
}
