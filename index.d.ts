// Types of the native module "addon": the NodeCompiler class, the bar object
// it reads and the JSON texts that Compile and Run return.

/**
 * One bar. Each of the six properties is read; a number is taken as it is
 * (-0 as 0), any other value is converted to text with the engine's own
 * conversion (`String(value)`) and that text is read as a number from its
 * start, so an absent property, `null`, `true` or a non-numeric text reads as
 * 0. Other properties are ignored.
 */
export interface Bar {
  /** Close price. */
  c?: number | string;
  /** Open price. */
  o?: number | string;
  /** High price. */
  h?: number | string;
  /** Low price. */
  l?: number | string;
  /**
   * Time of the bar, milliseconds since 1970-01-01 00:00:00 UTC (`date.getTime()`).
   * A Date object or an ISO text reads as a time in 1970; an empty text makes the
   * date and time functions pass the bar over.
   */
  t?: number | string;
  /** Volume. */
  v?: number | string;
}

export interface NodeCompiler {
  /** "" when the formula compiles, else an error JSON text (see ErrorJson). */
  Compile(): string;
  /** Replaces the bars. Throws a TypeError for a non-array or a null or undefined bar. */
  SetData(bars: Bar[]): void;
  /** Adds bars after the held ones, or before them when `front` is `true` itself. */
  AppendData(bars: Bar[], front?: boolean): void;
  /** Replaces the last bar (with no bars held, the bar becomes the only one). */
  ReplaceLastData(bar: Bar): void;
  /**
   * Bar period in minutes, truncated and cut to a signed 32-bit integer
   * (NaN reads as 0). Takes effect after a successful Compile, and must be
   * set again after every further Compile.
   */
  SetPeriod(minutes: number): void;
  /** The result JSON text (see ResultJson), or an error JSON text (see ErrorJson). */
  Run(): string;
}

export interface NodeCompilerConstructor {
  /**
   * `formula` is converted to text; absent or undefined gives the empty
   * formula. The whole text is compiled: a zero character in it is an illegal
   * character (error 10005).
   */
  new (formula?: unknown): NodeCompiler;
  /** Without `new` it behaves the same; further arguments are ignored. */
  (formula?: unknown): NodeCompiler;
  readonly prototype: NodeCompiler;
}

export declare const NodeCompiler: NodeCompilerConstructor;

/** Missing values are -100000; non-finite values are written as null. */
export type Value = number | null;

/** The JSON text that Run returns on success. */
export interface ResultJson {
  /** One record per output, in statement order. */
  out_vars: OutVar[];
  error_info: string;
}

export interface OutVar {
  name: string;
  /** One value per bar for a series output; empty for a drawing. */
  datas: Value[];
  /** The drawing of a drawing output; all lists empty otherwise. */
  draw: Drawing;
  /** Display properties such as "COLORRED" or "LINETHICK2". */
  properties: string[];
}

export interface Drawing {
  /** The drawing function's name, e.g. "DRAWTEXT"; "" for a series output. */
  draw_name: string;
  draw_text: string;
  draw_type: number;
  /** Candles: keys "c", "h", "l", "o". */
  draw_kline_datas: Array<Record<string, Value>>;
  draw_positions: Array<{ price: Value; offset: Value }>;
  part_lines: Array<{ price: Value; color: string }>;
  draw_numbers: Array<{ price: Value; value: string }>;
  draw_sls: Array<{ price: Value; slop: Value; len: number; dir: number }>;
  stick_lines: Array<{ price1_: Value; price2_: Value; width_: Value; attr_: Value }>;
}

/** The JSON text that Compile or Run returns on an error. */
export interface ErrorJson {
  /** From 1; 0 when the error has no position. */
  line: number;
  /** Bytes from 0 within the line. */
  column: number;
  /** 10001 undeclared variable, 10002 function not implemented, 10003 ")" required,
   * 10005 illegal character, 10006 illegal expression, 10007 illegal statement,
   * 90000 wrong argument count. */
  err_code: number;
  err_exp: string;
  desc: string;
}
