// The JavaScript face of the compiler. Every V8 call that can fail is checked:
// a failed conversion leaves its JavaScript exception pending and returns
// before any state changes, and no C++ exception ever unwinds into V8.
#include "node_compiler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <limits>
#include <utility>

#include "compiler/compiler.h"

namespace {

constexpr int kBarFieldCount = 6;
// Property names and row keys, in the order the properties are read.
constexpr char const* kBarFields[kBarFieldCount] = {"c", "o", "h", "l", "t", "v"};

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

bool MakeFieldNames(v8::Isolate* isolate, v8::Local<v8::String> (&names)[kBarFieldCount]) {
    for (int i = 0; i < kBarFieldCount; ++i) {
        if (!v8::String::NewFromUtf8(isolate, kBarFields[i], v8::NewStringType::kInternalized)
                 .ToLocal(&names[i])) {
            return false;
        }
    }
    return true;
}

// UTF-8 of a string, cut at its first zero byte.
std::string BarText(v8::Isolate* isolate, v8::Local<v8::String> text) {
    v8::String::Utf8Value utf8(isolate, text);
    char const* begin = *utf8;
    if (begin == nullptr) return std::string();
    char const* end = begin + utf8.length();
    return std::string(begin, std::find(begin, end, '\0'));
}

// `index` is the bar's place in its array, for the error message; -1 for a
// bar passed on its own.
std::optional<BarRow> ConvertBar(v8::Isolate* isolate, v8::Local<v8::Context> context,
                                 v8::Local<v8::String> const (&names)[kBarFieldCount],
                                 v8::Local<v8::Value> value, std::int64_t index) {
    if (value->IsNullOrUndefined()) {
        std::string const label = index < 0 ? "bar" : "bar " + std::to_string(index);
        ThrowTypeError(isolate, label + (value->IsNull() ? " is null" : " is undefined") +
                                    ": expected an object with properties c, o, h, l, t, v");
        return std::nullopt;
    }
    v8::Local<v8::Object> object;
    if (!value->ToObject(context).ToLocal(&object)) return std::nullopt;

    // All six reads come before the six text conversions, so getters and
    // toString methods run in that order.
    v8::Local<v8::Value> fields[kBarFieldCount];
    for (int i = 0; i < kBarFieldCount; ++i) {
        if (!object->Get(context, names[i]).ToLocal(&fields[i])) return std::nullopt;
    }
    v8::Local<v8::String> texts[kBarFieldCount];
    for (int i = 0; i < kBarFieldCount; ++i) {
        if (!fields[i]->ToString(context).ToLocal(&texts[i])) return std::nullopt;
    }
    BarRow row;
    for (int i = 0; i < kBarFieldCount; ++i) {
        row.emplace(kBarFields[i], BarText(isolate, texts[i]));
    }
    return row;
}

// Saturates to the 64-bit range first (NaN reads as 0), then keeps the low
// 32 bits as a signed value, as a 64-bit integer read cut to an int would.
int PeriodMinutes(double minutes) {
    if (std::isnan(minutes)) return 0;
    std::int64_t whole;
    if (minutes >= 9223372036854775808.0) {
        whole = std::numeric_limits<std::int64_t>::max();
    } else if (minutes <= -9223372036854775808.0) {
        whole = std::numeric_limits<std::int64_t>::min();
    } else {
        whole = static_cast<std::int64_t>(minutes);  // toward zero
    }
    std::uint32_t const low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole));
    if (low <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return static_cast<int>(low);
    }
    return static_cast<int>(static_cast<std::int64_t>(low) - (std::int64_t{1} << 32));
}

void ReturnText(v8::FunctionCallbackInfo<v8::Value> const& args, std::string const& text) {
    v8::Isolate* isolate = args.GetIsolate();
    v8::Local<v8::String> result;
    if (text.size() > static_cast<std::size_t>(v8::String::kMaxLength) ||
        !v8::String::NewFromUtf8(isolate, text.data(), v8::NewStringType::kNormal,
                                 static_cast<int>(text.size()))
             .ToLocal(&result)) {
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

std::optional<BarRows> RowsArgument(v8::FunctionCallbackInfo<v8::Value> const& args,
                                   char const* method) {
    if (!args[0]->IsArray()) {
        ThrowTypeError(args.GetIsolate(),
                       std::string(method) + ": bars must be an array of bar objects");
        return std::nullopt;
    }
    return CovertVectorFromLocalArray(args[0].As<v8::Array>(), args.GetIsolate());
}

}  // namespace

std::optional<BarRow> CovertMapFromLocalValue(v8::Local<v8::Value> value, v8::Isolate* isolate) {
    v8::Local<v8::String> names[kBarFieldCount];
    if (!MakeFieldNames(isolate, names)) return std::nullopt;
    return ConvertBar(isolate, isolate->GetCurrentContext(), names, value, -1);
}

std::optional<BarRows> CovertVectorFromLocalArray(v8::Local<v8::Array> array, v8::Isolate* isolate) {
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::String> names[kBarFieldCount];
    if (!MakeFieldNames(isolate, names)) return std::nullopt;

    BarRows rows;
    // The length is read again before every element: a getter may change it.
    for (std::uint32_t i = 0; i < array->Length(); ++i) {
        v8::HandleScope scope(isolate);  // one bar's handles at a time
        v8::Local<v8::Value> element;
        if (!array->Get(context, i).ToLocal(&element)) return std::nullopt;
        std::optional<BarRow> row = ConvertBar(isolate, context, names, element, i);
        if (!row) return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

v8::Persistent<v8::Function> NodeCompiler::constructor;

NodeCompiler::NodeCompiler(std::string source)
    : compiler_(std::make_unique<Compiler>(std::move(source))),
      isolate_(v8::Isolate::GetCurrent()) {
    compiler_->SetDebug(false);
}

NodeCompiler::~NodeCompiler() {
    compiler_.reset();
    if (reported_bytes_ != 0) isolate_->AdjustAmountOfExternalAllocatedMemory(-reported_bytes_);
}

void NodeCompiler::ReportMemory() {
    // Roughly what one row costs: six map nodes with their short texts.
    constexpr std::int64_t kRowBytes =
        sizeof(BarRow) + kBarFieldCount * (sizeof(BarRow::value_type) + 4 * sizeof(void*));
    // The rows are held twice: here and in the compiler.
    std::int64_t const held = 2 * static_cast<std::int64_t>(data_.size()) * kRowBytes;
    isolate_->AdjustAmountOfExternalAllocatedMemory(held - reported_bytes_);
    reported_bytes_ = held;
}

void NodeCompiler::Init(v8::Local<v8::Object> exports) {
    v8::Isolate* isolate = exports->GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();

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
    constructor.Reset(isolate, function);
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
        v8::String::Utf8Value utf8(isolate, text);
        // The whole text, zero bytes included: a formula is never cut short.
        if (*utf8 != nullptr) source.assign(*utf8, static_cast<std::size_t>(utf8.length()));
    }

    Guarded(isolate, [&] {
        NodeCompiler* native = new NodeCompiler(std::move(source));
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
        std::optional<BarRows> rows = RowsArgument(args, "SetData");
        if (!rows) return;
        self->_SetData(std::move(*rows));
    });
}

void NodeCompiler::AppendData(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    Guarded(args.GetIsolate(), [&] {
        std::optional<BarRows> rows = RowsArgument(args, "AppendData");
        if (!rows) return;
        // Only the value true itself puts the rows in front.
        bool const front = args[1]->IsTrue();
        self->_AppendData(std::move(*rows), front);
    });
}

void NodeCompiler::ReplaceLastData(v8::FunctionCallbackInfo<v8::Value> const& args) {
    NodeCompiler* self = Self(args);
    if (self == nullptr) return;
    Guarded(args.GetIsolate(), [&] {
        std::optional<BarRow> row = CovertMapFromLocalValue(args[0], args.GetIsolate());
        if (!row) return;
        self->_ReplaceLastData(std::move(*row));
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

std::string NodeCompiler::_Compile() { return compiler_->Compile(); }

void NodeCompiler::_SetData(BarRows rows) {
    compiler_->Data(rows);
    data_.swap(rows);
    ReportMemory();
}

void NodeCompiler::_AppendData(BarRows rows, bool front) {
    // Reserving first means a failed allocation leaves data_ as it was.
    data_.reserve(data_.size() + rows.size());
    auto const at = front ? data_.begin() : data_.end();
    data_.insert(at, std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    compiler_->Data(data_);
    ReportMemory();
}

void NodeCompiler::_ReplaceLastData(BarRow row) {
    // With no rows the bar becomes the only row.
    if (data_.empty()) {
        data_.push_back(std::move(row));
    } else {
        data_.back() = std::move(row);
    }
    compiler_->Data(data_);
    ReportMemory();
}

void NodeCompiler::_SetPeriod(int minutes) {
    compiler_->Period(static_cast<std::uint64_t>(static_cast<std::int64_t>(minutes)));
}

std::string NodeCompiler::_Run() { return compiler_->Run(); }
