# Builds build/Release/addon.node: the formula library (sources.gypi, made by
# scripts/gen-sources.js) and the Node.js binding in Samples/Web/.
{
  'targets': [
    {
      'target_name': 'addon',
      'includes': ['sources.gypi'],
      'sources': [
        'Samples/Web/addon.cc',
        'Samples/Web/node_compiler.cpp',
      ],
      'include_dirs': ['Source', 'Samples/Web'],
      # The compiler reports formula errors with C++ exceptions.
      'cflags!': ['-fno-exceptions'],
      'cflags_cc!': ['-fno-exceptions', '-std=gnu++17'],
      'cflags_cc': ['-std=c++17', '-fexceptions'],
      'xcode_settings': {
        'GCC_ENABLE_CPP_EXCEPTIONS': 'YES',
        'CLANG_CXX_LANGUAGE_STANDARD': 'c++17',
      },
      'msvs_settings': {
        'VCCLCompilerTool': {
          'ExceptionHandling': 1,
          'AdditionalOptions': ['/std:c++17'],
        },
      },
    },
  ],
}
