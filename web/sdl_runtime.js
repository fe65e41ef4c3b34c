// SDL's Emscripten audio calls two helpers of the runtime that this emscripten (3.1.6) only
// links when something asks for them: autoResumeAudioContext (which resumes the audio on the
// first gesture, as browsers require) and dynCall. main() calls this once, which asks.
mergeInto(LibraryManager.library, {
  downspire_sdl_runtime__deps: ["$autoResumeAudioContext", "$dynCall"],
  downspire_sdl_runtime: function() {},
});
