// The JavaScript side of JsValue (js_value.h): JavaScript values that C++
// holds are kept here by number. Numbers 0-3 always stand for undefined,
// null, true and false; every other number is counted, and freed when the
// last C++ holder lets go. Texts cross as UTF-8 (pointer and length).
mergeInto(LibraryManager.library, {
  $JsValues: {
    values: [undefined, null, true, false],
    holders: [0, 0, 0, 0],
    unused: [],
    put: function(value) {
      if (value === undefined) return 0;
      if (value === null) return 1;
      if (value === true) return 2;
      if (value === false) return 3;
      var id = JsValues.unused.length ? JsValues.unused.pop() : JsValues.values.length;
      JsValues.values[id] = value;
      JsValues.holders[id] = 1;
      return id;
    },
    take: function(id) {
      var value = JsValues.values[id];
      _js_value_drop(id);
      return value;
    },
    args: function(argv, argc) {
      var list = [];
      for (var i = 0; i < argc; i++) list.push(JsValues.values[HEAP32[(argv >> 2) + i]]);
      return list;
    },
  },
  js_value_drop__deps: ['$JsValues'],
  js_value_drop: function(id) {
    if (id > 3 && --JsValues.holders[id] === 0) {
      JsValues.values[id] = undefined;
      JsValues.unused.push(id);
    }
  },
  js_value_hold__deps: ['$JsValues'],
  js_value_hold: function(id) {
    if (id > 3) JsValues.holders[id]++;
  },
  js_value_global__deps: ['$JsValues'],
  js_value_global: function(name, length) {
    return JsValues.put(globalThis[UTF8ToString(name, length)]);
  },
  js_value_object__deps: ['$JsValues'],
  js_value_object: function() {
    return JsValues.put({});
  },
  js_value_text__deps: ['$JsValues'],
  js_value_text: function(text, length) {
    return JsValues.put(UTF8ToString(text, length));
  },
  js_value_number__deps: ['$JsValues'],
  js_value_number: function(number) {
    return JsValues.put(number);
  },
  js_value_get__deps: ['$JsValues'],
  js_value_get: function(id, key, length) {
    return JsValues.put(JsValues.values[id][UTF8ToString(key, length)]);
  },
  js_value_at__deps: ['$JsValues'],
  js_value_at: function(id, index) {
    return JsValues.put(JsValues.values[id][index]);
  },
  js_value_set__deps: ['$JsValues'],
  js_value_set: function(id, key, length, value) {
    JsValues.values[id][UTF8ToString(key, length)] = JsValues.values[value];
  },
  js_value_call__deps: ['$JsValues'],
  js_value_call: function(id, name, length, argv, argc) {
    var target = JsValues.values[id];
    return JsValues.put(target[UTF8ToString(name, length)].apply(target, JsValues.args(argv, argc)));
  },
  js_value_new__deps: ['$JsValues'],
  js_value_new: function(id, argv, argc) {
    return JsValues.put(Reflect.construct(JsValues.values[id], JsValues.args(argv, argc)));
  },
  js_value_as_number__deps: ['$JsValues'],
  js_value_as_number: function(id) {
    return +JsValues.values[id];
  },
  js_value_as_int__deps: ['$JsValues'],
  js_value_as_int: function(id) {
    return JsValues.values[id] | 0;
  },
  js_value_as_bool__deps: ['$JsValues'],
  js_value_as_bool: function(id) {
    return !!JsValues.values[id];
  },
  // The text's UTF-8 in a fresh buffer (the caller frees it); its length
  // goes to *length.
  js_value_as_text__deps: ['$JsValues'],
  js_value_as_text: function(id, length) {
    var text = String(JsValues.values[id]);
    var bytes = lengthBytesUTF8(text);
    var buffer = _malloc(bytes + 1);
    stringToUTF8(text, buffer, bytes + 1);
    HEAP32[length >> 2] = bytes;
    return buffer;
  },
});
