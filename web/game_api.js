// The game as the page's shell sees it: methods on the module object, taking
// and giving texts as JavaScript strings (they cross as JsValues, see
// platform/js_value.js). Runs inside the module's factory, after the
// generated code.
// With `historyComing`, loadAttempts hands over the stored mock attempts
// after the start, loadHistory the stored history, a chunk at a time (newest
// first), and historyLoaded says it is all in.
Module['start'] = function(screen, seed, log, historyComing) {
  _game_start(JsValues.put(String(screen)), seed, !!log, !!historyComing);
};
Module['loadHistory'] = function(packed) { _game_load_history(JsValues.put(String(packed))); };
Module['loadAttempts'] = function(packed) { _game_load_attempts(JsValues.put(String(packed))); };
Module['historyLoaded'] = function() { _game_history_loaded(); };
// One of the history's figures worked out ahead, in idle time; false once
// they are all current.
Module['warmFigures'] = function() { return !!_game_warm_figures(); };
Module['frame'] = function(seconds) { _game_frame(seconds); };
Module['invoke'] = function(action, argument) {
  return !!_game_invoke(JsValues.put(String(action)), JsValues.put(argument == null ? argument : String(argument)));
};
Module['pressKey'] = function(key) { return !!_game_press_key(JsValues.put(String(key))); };
Module['typeKey'] = function(key) { return !!_game_type_key(JsValues.put(String(key))); };
Module['back'] = function() { _game_back(); };
Module['pointer'] = function(phase, x, y) { _game_pointer(phase, x, y); };
Module['toggleChanged'] = function(field, on) { _game_toggle_changed(JsValues.put(String(field)), !!on); };
Module['adFinished'] = function(id, result) { _game_ad_finished(id, JsValues.put(String(result))); };
Module['currentScreen'] = function() { return JsValues.take(_game_current_screen()); };
Module['requiredFields'] = function(screen) { return JsValues.take(_game_required_fields(JsValues.put(String(screen)))); };
// The fuller module only (mock papers): the compact blueprints, split by
// U+001E, and the paper the address asks for (a seed below 0: none given).
Module['setBlueprints'] = function(packed) {
  if (typeof _game_set_blueprints === 'function') _game_set_blueprints(JsValues.put(String(packed)));
};
Module['setMock'] = function(id, seed) {
  if (typeof _game_set_mock === 'function') _game_set_mock(JsValues.put(String(id)), seed);
};
Module['actionNames'] = function() { return JsValues.take(_game_action_names()); };
Object.defineProperty(Module, 'HEAP8', { get: function() { return HEAP8; } });  // for the measurements
// The generator module's side (shell/generators.js): its draws come from the
// game's Random, and once it is in, the game's questions are made there.
Module['generatorDraw'] = function(lo, hi) { return _game_generator_draw(lo, hi); };
Module['generatorsReady'] = function() { _game_generators_ready(); };
