{ "cull": "Off", "depthTest": false, "depthWrite": false }

#fragment
void main() {
  oColor = vec4(0.0);
  for (int i = 0; i < uTapCount; ++i) oColor += texture(_MainTex, vUv + uTaps[i].xy) / float(uTapCount);
}
